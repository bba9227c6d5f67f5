#pragma once

#include <functional>

namespace korvintal {

class CDocument;
class CMultiDocTemplate;
class CView;

/// What a child frame needs to make its views: the document and the view class of its template.
struct CCreateContext {
    CDocument* m_pCurrentDoc = nullptr;
    CMultiDocTemplate* m_pNewDocTemplate = nullptr;
    /// Makes a view of the template's view class.
    std::function<CView*()> m_pNewViewClass;
};

}  // namespace korvintal
