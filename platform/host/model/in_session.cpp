/*
 * Holds the process's one session pointer behind InSession, answers with an empty session while
 * none is set, and numbers and clears the stores that Kept makes.
 */
#include "host/model/in_session.h"

namespace host {

namespace {

// Where no session is: no models, nothing of theirs kept.
class NoSession final : public SessionModels {
 public:
  Model* FindModel(const std::string&, ModelType) const override { return nullptr; }
  Model* FindModelByIdentity(unsigned long long) const override { return nullptr; }
  std::vector<Model*> Models() const override { return {}; }
  bool KeptFingerprint(const Model&, ModelFingerprint*) const override { return false; }
};

std::atomic<SessionModels*> the_session{nullptr};

}  // namespace

size_t SessionModels::NewKeptPlace() {
  static std::atomic<size_t> places{0};
  return places++;
}

void SessionModels::ForgetKeptAnswers() {
  std::lock_guard<std::mutex> hold(kept_lock_);
  // The pointers Kept reads without the lock are cleared before the stores they point to are
  // destroyed. A reference Kept returned earlier does not keep its store alive past this call.
  for (std::atomic<void*>& found : kept_found_) found.store(nullptr, std::memory_order_release);
  kept_answers_.clear();
}

SessionModels& InSession() {
  if (SessionModels* session = the_session.load(std::memory_order_acquire)) return *session;
  static NoSession none;
  return none;
}

void SetSessionModels(SessionModels* session) { the_session.store(session, std::memory_order_release); }

}  // namespace host
