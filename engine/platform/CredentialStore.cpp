/*
 * Keeps secrets in memory and, unless reset() turns it off, in the desktop's keyring through
 * libsecret. store() writes to memory_ at once and queues the keyring write; load() answers from
 * memory_, or parks the receiver there and queues a lookup. Jobs run one after another on a worker
 * thread, and the answer to a lookup is posted back to the engine thread, the only one that reads
 * or changes what memory_ holds.
 */
#include "engine/platform/CredentialStore.h"

#include "engine/core/EngineThread.h"
#include "engine/platform/Log.h"

#include <libsecret/secret.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

constexpr auto kTimeToFinish = std::chrono::seconds(1);
constexpr const char* kKeyAttribute = "key";

const SecretSchema kSchema{
    APPLICATION_ID ".Credential", SECRET_SCHEMA_NONE, {{kKeyAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

void reportFailure(GError* error) {
    if (!error)
        return;
    log(LogPriority::Info, kEngineLogTag,
        std::string("no keyring, so passwords are remembered for this run only: ") + error->message);
    g_error_free(error);
}

void writeSecret(const std::string& key, const std::string& secret) {
    GError* error = nullptr;
    const std::string label = APPLICATION_ID " " + key;
    secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr,
                               &error, kKeyAttribute, key.c_str(), nullptr);
    reportFailure(error);
}

std::string readSecret(const std::string& key) {
    GError* error = nullptr;
    gchar* found =
        secret_password_lookup_sync(&kSchema, nullptr, &error, kKeyAttribute, key.c_str(), nullptr);
    reportFailure(error);
    // A failed lookup and an absent secret both give null, and so both become an empty string.
    std::string secret = found ? found : "";
    secret_password_free(found);
    return secret;
}

} // namespace

// Runs the keyring's blocking calls in order, on a thread that exists only while there are any. A keyring
// can take for ever, at an unlock prompt for one, so that thread is never joined.
class CredentialStore::Keyring {
public:
    ~Keyring() {
        std::unique_lock lock(queue_->mutex);
        // Returns at once if the queue is empty, and otherwise gives up after a second. The worker
        // shares ownership of the queue, so the mutex and the jobs outlive this object while it
        // runs.
        queue_->emptied.wait_for(lock, kTimeToFinish, [this] { return queue_->jobs.empty(); });
    }

    void enqueue(std::function<void()> job) {
        const std::lock_guard lock(queue_->mutex);
        queue_->jobs.push_back(std::move(job));
        // A size of 1 means that no worker is running, as a running one keeps its current job in
        // the queue. A job added meanwhile makes the size 2 and is left to the same worker.
        if (queue_->jobs.size() == 1)
            std::thread([queue = queue_] { queue->work(); }).detach();
    }

private:
    struct Queue {
        // A job stays in the queue until it is done.
        void work() {
            std::unique_lock lock(mutex);
            while (!jobs.empty()) {
                const auto job = std::move(jobs.front());
                // Unlocked while the job runs, so enqueue() does not wait for the keyring.
                lock.unlock();
                job();
                lock.lock();
                jobs.pop_front();
            }
            emptied.notify_all();
        }

        std::mutex mutex;
        std::condition_variable emptied;
        std::deque<std::function<void()>> jobs;
    };

    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

CredentialStore::CredentialStore() : keyring_(std::make_unique<Keyring>()) {}

CredentialStore::~CredentialStore() = default;

CredentialStore& CredentialStore::shared() {
    static CredentialStore store;
    return store;
}

void CredentialStore::store(const std::string& key, const std::string& secret) {
    memory_->secrets[key] = secret;
    if (useKeyring_)
        keyring_->enqueue([key, secret] { writeSecret(key, secret); });
}

void CredentialStore::load(const std::string& key, Receiver receiver) {
    if (!useKeyring_ || memory_->secrets.contains(key)) {
        // Passes a copy, since the receiver may call store() or reset() and so change or free the
        // original.
        receiver(std::string(memory_->secrets[key]));
        return;
    }
    // Receivers stay on the engine's thread, with whatever they have captured.
    memory_->waiting.emplace(key, std::move(receiver));
    keyring_->enqueue([key, weakMemory = std::weak_ptr(memory_)] {
        // readSecret() runs on the worker, as the capture is initialised; only the body runs on
        // the engine thread.
        engineThread::post([key, weakMemory, secret = readSecret(key)] {
            // Null if reset() has replaced memory_, which also dropped the waiting receivers.
            // Otherwise this pointer keeps the memory alive should a receiver call reset().
            const auto memory = weakMemory.lock();
            if (!memory)
                return;
            // A secret stored meanwhile is the newer one.
            const std::string latest = memory->secrets.try_emplace(key, secret).first->second;
            // Takes each receiver out before calling it. One answer serves all that wait for the
            // key: with two loads pending, the second lookup finds nobody left.
            while (const auto waiting = memory->waiting.extract(key))
                waiting.mapped()(latest);
        });
    });
}

void CredentialStore::reset(bool useKeyring) {
    memory_ = std::make_shared<Memory>();
    useKeyring_ = useKeyring;
}

} // namespace engine
