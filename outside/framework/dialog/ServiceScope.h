#pragma once

// Everything that talks to a person (message boxes, file and folder choosers, the user acting on
// a modal dialog) is a replaceable service: the host installs terminal versions, tests install
// scripted ones, each for the life of a scope. Scopes nest; leaving one restores the service it
// replaced, so scopes must end in the reverse order they began, as automatic objects do.
template <class Service>
class ServiceScope {
public:
    explicit ServiceScope(Service& service) : m_previous(Slot()) { Slot() = &service; }
    ~ServiceScope() { Slot() = m_previous; }
    ServiceScope(const ServiceScope&) = delete;
    ServiceScope& operator=(const ServiceScope&) = delete;

    // The innermost installed service, or null when none is installed.
    static Service* Installed() { return Slot(); }

private:
    // Specialised once per service kind beside that service, so the whole process shares one slot.
    static Service*& Slot();

    Service* m_previous;
};
