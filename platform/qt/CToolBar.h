#pragma once

#include <cstdint>
#include <vector>

#include "platform/qt/Rahmenressource.h"

class QToolBar;

namespace korvintal {

class CMDIFrameWnd;

/// Tool-bar styles the frame sets; tool tips and status-bar prompts are always on.
namespace leiste {
inline constexpr std::uint32_t CBRS_TOP = 0x2000;
inline constexpr std::uint32_t CBRS_BOTTOM = 0x8000;
inline constexpr std::uint32_t CBRS_TOOLTIPS = 0x0010;
inline constexpr std::uint32_t CBRS_FLYBY = 0x0020;
inline constexpr std::uint32_t CBRS_SIZE_DYNAMIC = 0x0400;
inline constexpr std::uint32_t CBRS_ALIGN_ANY = 0xF000;
}  // namespace leiste

using namespace leiste;

/// The frame's tool bar: buttons for commands of the frame's actions, movable and dockable.
class CToolBar {
public:
    /// A bar not yet created.
    CToolBar() = default;
    CToolBar(const CToolBar&) = delete;
    CToolBar& operator=(const CToolBar&) = delete;

    /// Creates the bar at the top of the frame.
    bool Create(CMDIFrameWnd* rahmen, std::uint32_t stil = CBRS_TOP, std::uint32_t id = 0);
    /// Adds the buttons; false when an icon of the resource cannot be loaded.
    bool LoadToolBar(const std::vector<Werkzeugknopf>& knoepfe);
    /// Keeps the style bits; tool tips and prompts are always shown.
    void SetBarStyle(std::uint32_t stil) { stil_ = stil; }
    /// The style bits last set.
    std::uint32_t GetBarStyle() const { return stil_; }
    /// Lets the bar be docked on the given sides.
    void EnableDocking(std::uint32_t seiten);

    /// The Qt bar, once created.
    QToolBar* Leiste() const { return leiste_; }

private:
    CMDIFrameWnd* rahmen_ = nullptr;
    QToolBar* leiste_ = nullptr;
    std::uint32_t stil_ = 0;
};

}  // namespace korvintal
