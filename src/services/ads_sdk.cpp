/*
 * Hands notifications from any thread to the one that calls Dispatch, through a mutex-guarded
 * list.
 */
#include "services/ads_sdk.h"

void AdsNotificationQueue::Post(AdHandler handler, const void* sender, AdEventArgs args) {
  std::lock_guard<std::mutex> lock(mutex_);
  pending_.push_back({std::move(handler), sender, std::move(args)});
}

void AdsNotificationQueue::Dispatch(const std::function<void(const AdEventArgs&)>& onDispatch) {
  std::vector<Pending> batch;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Swapping the list out frees the lock before handlers run; one that posts would otherwise
    // block on the mutex.
    batch.swap(pending_);
  }
  for (const Pending& p : batch) {
    if (onDispatch) onDispatch(p.args);
    if (p.handler) p.handler(p.sender, p.args);
  }
}

size_t AdsNotificationQueue::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return pending_.size();
}
