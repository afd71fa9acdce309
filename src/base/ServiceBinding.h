#pragma once

#include "base/Environment.h"

#include <memory>
#include <utility>

// Sets a service on the environment for the binding's life: made, the service is set; gone, it
// is cleared. An owner that wants all its services cleared before any of them goes declares its
// bindings after the objects they bind.
template <typename Service>
class ServiceBinding
{
public:
    using Setter = void (Environment::*)(Service*);

    ServiceBinding(Setter set, Service* service) : mSet(set) { (Environment::get().*mSet)(service); }
    ~ServiceBinding() { (Environment::get().*mSet)(nullptr); }
    ServiceBinding(const ServiceBinding&) = delete;
    ServiceBinding& operator=(const ServiceBinding&) = delete;

private:
    Setter mSet;
};

// A service owned together with its binding: reset or destroyed, it is cleared from the
// environment before it is deleted.
template <typename Object, typename Service = Object>
class BoundService
{
public:
    explicit BoundService(typename ServiceBinding<Service>::Setter set) : mSet(set) {}
    ~BoundService() { reset(); }
    BoundService(const BoundService&) = delete;
    BoundService& operator=(const BoundService&) = delete;

    Object& reset(std::unique_ptr<Object> object)
    {
        reset();
        mObject = std::move(object);
        mBinding = std::make_unique<ServiceBinding<Service>>(mSet, mObject.get());
        return *mObject;
    }
    void reset()
    {
        mBinding.reset();
        mObject.reset();
    }
    Object* get() const { return mObject.get(); }
    Object& operator*() const { return *mObject; }
    Object* operator->() const { return mObject.get(); }
    explicit operator bool() const { return mObject != nullptr; }

private:
    typename ServiceBinding<Service>::Setter mSet;
    std::unique_ptr<Object> mObject;
    std::unique_ptr<ServiceBinding<Service>> mBinding;
};
