#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

// Secrets, kept in the desktop's keyring and never in a file of ours. The keyring is spoken to on a
// thread of its own, so nothing here waits; without one, secrets last for this run. Engine thread only.
class CredentialStore {
public:
    using Receiver = std::function<void(const std::string& secret)>;

    static CredentialStore& shared();

    CredentialStore();
    // Gives writes that are under way a moment to finish.
    ~CredentialStore();

    void store(const std::string& key, const std::string& secret);
    // Hands over the secret, empty if there is none: at once if this run knows it, otherwise in a later
    // frame. A receiver that can outlive its target wants bindWeak().
    void load(const std::string& key, Receiver receiver);

    // Forgets this run's secrets, and says whether the keyring is to be used from now on.
    void reset(bool useKeyring);

private:
    class Keyring;
    struct Memory {
        std::map<std::string, std::string> secrets;
        std::multimap<std::string, Receiver> waiting;
    };

    std::shared_ptr<Memory> memory_ = std::make_shared<Memory>();
    std::unique_ptr<Keyring> keyring_;
    bool useKeyring_ = true;
};

} // namespace engine
