#pragma once

namespace korvintal {

/// The common base of the framework's hint objects (the last argument of UpdateAllViews).
class CObject {
public:
    virtual ~CObject() = default;
};

}  // namespace korvintal
