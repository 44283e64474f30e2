// What the host's floors below the session (and the integrity check beside it) ask of the
// session: its models, found by name and type, by identity, or all in the order they came into
// session, and the answers the host keeps while those models stand. The session
// (host/session/session.h) is the one that fills it; they ask it through InSession, never the
// session itself, so that nothing below the session includes it.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/model/model.h"

namespace host {

struct ModelFingerprint;  // host/files/model_file.h

class SessionModels {
 public:
  // The model in session of that name and type; null when there is none.
  virtual Model* FindModel(const std::string& name, ModelType type) const = 0;
  // The model in session of that identity (Model::identity); null when there is none.
  virtual Model* FindModelByIdentity(unsigned long long identity) const = 0;
  // Every model in session, in the order they came.
  virtual std::vector<Model*> Models() const = 0;
  // The fingerprint the model's file got when the session last wrote or read it, while the
  // model stays as it was then; false when it did not.
  virtual bool KeptFingerprint(const Model& model, ModelFingerprint* fingerprint) const = 0;

  // What the host works out and keeps to answer again while the models it was worked out from
  // stand (the relations' plans, the clash reports, the measured pairs, the toolkit's notes of
  // a search): one store of each type T, made at its first use, owned by the session and
  // forgotten with its models at Reset. A store's answers say themselves what they stand on
  // (a model's revision, a solid's state); the session only bounds their life.
  // Each type's store has a place of its own in a list, given once a process: a search through
  // an assembly asks for its stores at every component it passes, found without hashing a name.
  // A store made is found again without the lock, by its place among the first kKeptFound.
  template <class T>
  T& Kept() {
    static const size_t place = NewKeptPlace();
    if (place < kKeptFound)
      if (void* found = kept_found_[place].load(std::memory_order_acquire)) return *static_cast<T*>(found);
    std::lock_guard<std::mutex> hold(kept_lock_);
    if (kept_answers_.size() <= place) kept_answers_.resize(place + 1);
    std::shared_ptr<void>& store = kept_answers_[place];
    if (!store) store = std::make_shared<T>();
    if (place < kKeptFound) kept_found_[place].store(store.get(), std::memory_order_release);
    return *static_cast<T*>(store.get());
  }
  // Forgets every kept answer, as a session that starts afresh has none; the models stay.
  void ForgetKeptAnswers();

 protected:
  SessionModels() = default;
  ~SessionModels() = default;
  SessionModels(const SessionModels&) = delete;
  SessionModels& operator=(const SessionModels&) = delete;

 private:
  std::mutex kept_lock_;  // kept_answers_ itself: a store is found from any thread
  std::vector<std::shared_ptr<void>> kept_answers_;  // by the place each type's store has
  // The stores of kept_answers_ made, for Kept to find without the lock (null: none made since
  // the session forgot its kept answers); set and cleared under kept_lock_ with kept_answers_.
  static constexpr size_t kKeptFound = 64;
  std::array<std::atomic<void*>, kKeptFound> kept_found_{};
  static size_t NewKeptPlace();
};

// The session of this process, as it filled SetSessionModels; before it is made (and after it
// is gone), one that holds no models.
SessionModels& InSession();
// The session gives itself when it is made, and null when it goes.
void SetSessionModels(SessionModels* session);

}  // namespace host
