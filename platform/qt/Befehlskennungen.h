#pragma once

#include <cstdint>

namespace korvintal {

/// Ids of the framework's own commands, windows and standard strings; the resource
/// tables use them beside the program's own command ids.
namespace befehl {
inline constexpr std::uint32_t ID_SEPARATOR = 0;

inline constexpr std::uint32_t ID_FILE_NEW = 0xE100;
inline constexpr std::uint32_t ID_FILE_OPEN = 0xE101;
inline constexpr std::uint32_t ID_FILE_CLOSE = 0xE102;
inline constexpr std::uint32_t ID_FILE_SAVE = 0xE103;
inline constexpr std::uint32_t ID_FILE_SAVE_AS = 0xE104;
inline constexpr std::uint32_t ID_FILE_PAGE_SETUP = 0xE105;
inline constexpr std::uint32_t ID_FILE_PRINT_SETUP = 0xE106;
inline constexpr std::uint32_t ID_FILE_PRINT = 0xE107;          // 57607
inline constexpr std::uint32_t ID_FILE_PRINT_DIRECT = 0xE108;   // 57608
inline constexpr std::uint32_t ID_FILE_PRINT_PREVIEW = 0xE109;  // 57609
/// The place of the recent-file list in a menu; the list uses MRU_FILE1 .. MRU_FILE1 + 15.
inline constexpr std::uint32_t ID_FILE_MRU_FILE1 = 0xE110;
inline constexpr std::uint32_t ID_FILE_MRU_LAST = 0xE11F;

inline constexpr std::uint32_t ID_EDIT_CLEAR = 0xE120;
inline constexpr std::uint32_t ID_EDIT_COPY = 0xE122;
inline constexpr std::uint32_t ID_EDIT_CUT = 0xE123;
inline constexpr std::uint32_t ID_EDIT_PASTE = 0xE125;
inline constexpr std::uint32_t ID_EDIT_UNDO = 0xE12B;
inline constexpr std::uint32_t ID_EDIT_REDO = 0xE12C;

inline constexpr std::uint32_t ID_WINDOW_NEW = 0xE130;
inline constexpr std::uint32_t ID_WINDOW_ARRANGE = 0xE131;
inline constexpr std::uint32_t ID_WINDOW_CASCADE = 0xE132;
inline constexpr std::uint32_t ID_WINDOW_TILE_HORZ = 0xE133;
inline constexpr std::uint32_t ID_WINDOW_TILE_VERT = 0xE134;
inline constexpr std::uint32_t ID_WINDOW_SPLIT = 0xE135;

inline constexpr std::uint32_t ID_APP_ABOUT = 0xE140;
inline constexpr std::uint32_t ID_APP_EXIT = 0xE141;
inline constexpr std::uint32_t ID_HELP_INDEX = 0xE142;
inline constexpr std::uint32_t ID_HELP_FINDER = 0xE143;
inline constexpr std::uint32_t ID_CONTEXT_HELP = 0xE145;
inline constexpr std::uint32_t ID_HELP = 0xE146;
inline constexpr std::uint32_t ID_DEFAULT_HELP = 0xE147;

inline constexpr std::uint32_t ID_NEXT_PANE = 0xE150;
inline constexpr std::uint32_t ID_PREV_PANE = 0xE151;

inline constexpr std::uint32_t ID_VIEW_TOOLBAR = 0xE800;
inline constexpr std::uint32_t ID_VIEW_STATUS_BAR = 0xE801;

/// Status-bar indicators.
inline constexpr std::uint32_t ID_INDICATOR_CAPS = 0xE701;
inline constexpr std::uint32_t ID_INDICATOR_NUM = 0xE702;
inline constexpr std::uint32_t ID_INDICATOR_SCRL = 0xE703;

/// Child-window ids of a frame.
inline constexpr std::uint32_t AFX_IDW_TOOLBAR = 0xE800;
inline constexpr std::uint32_t AFX_IDW_STATUS_BAR = 0xE801;
inline constexpr std::uint32_t AFX_IDW_PANE_FIRST = 0xE900;

/// Dialog results and the ids of the OK and Cancel buttons.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
}  // namespace befehl

using namespace befehl;

}  // namespace korvintal
