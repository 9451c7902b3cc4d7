#pragma once

#include "ScriptFixture.h"
#include "TestClasses.h"

namespace Testing
{

/// A script state with the test classes registered, and a node and a leaf of the test's own as globals.
class BoundFixture : public ScriptFixture
{
protected:
    BoundFixture()
    {
        RegisterTestClasses(state, nursery);
        state.Set("node", &node);
        state.Set("leaf", static_cast<Node*>(&leaf));
    }

    Nursery nursery;
    Node node{"root"};
    Leaf leaf{"leaf"};
};

} // namespace Testing
