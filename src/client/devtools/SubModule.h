#pragma once

namespace Optimize
{

/// One module of the performance panel, brought up and taken down in turn by the module manager. A module that
/// reports `inited` gets `Update` calls; one that reports `finished` lets the manager go on to the previous.
/// Main thread only.
class SubModule
{
public:
    virtual ~SubModule() = default;

    virtual bool inited() const { return false; }
    virtual bool finished() const { return false; }
    /// Brings the module up; false when it cannot work.
    virtual bool Init() { return false; }
    virtual void Fini() {}
    virtual void Update() {}
};

} // namespace Optimize
