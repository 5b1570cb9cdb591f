#include "page_workers.h"

#include <utility>

namespace brisvane::host {

PageWorkers::PageWorkers(unsigned workers, size_t queue_limit) : queue_limit_(queue_limit) {
  if (workers == 0) workers = std::thread::hardware_concurrency();
  if (workers == 0) workers = 4;
  for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

PageWorkers::~PageWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  ready_.notify_all();
  for (std::thread& t : threads_) t.join();
}

bool PageWorkers::Run(const std::shared_ptr<SessionData>& session, Job job) {
  return session->turns.Enter(InTurn(session, std::move(job)), queue_limit_,
                              [this](Job start) { Submit(std::move(start)); });
}

PageWorkers::Job PageWorkers::InTurn(std::shared_ptr<SessionData> session, Job job) {
  return [this, session = std::move(session), job = std::move(job)] {
    job();
    if (Job next = session->turns.Leave()) Submit(std::move(next));
  };
}

void PageWorkers::Submit(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  ready_.notify_one();
}

void PageWorkers::Work() {
  while (true) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping, and nothing left to run
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
}

}  // namespace brisvane::host
