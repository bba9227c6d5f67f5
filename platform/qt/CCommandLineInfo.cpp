/*
 * Reads the arguments from left to right into one command, a file name and a printer name. Print
 * switches consume the arguments that follow them, and the last complete print switch wins.
 */
#include "platform/qt/CCommandLineInfo.h"

namespace korvintal {

void CCommandLineInfo::ParseArgumente(const std::vector<std::string>& argumente) {
    // Resets earlier results so that the object can parse again.
    m_nShellCommand = FileNew;
    m_strFileName.clear();
    m_strPrinterName.clear();
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        const bool weitere = i + 1 < argumente.size();
        const bool zweiWeitere = i + 2 < argumente.size();
        if ((a == "--print" || a == "/p") && weitere) {
            m_nShellCommand = FilePrint;
            m_strFileName = argumente[++i];
        } else if (a == "--print-to" && zweiWeitere) {
            m_nShellCommand = FilePrintTo;
            m_strPrinterName = argumente[i + 1];
            m_strFileName = argumente[i + 2];
            // Skips both operands; the loop's own step then moves on: from i = 0 to 2, then 3.
            i += 2;
        } else if (a == "/pt" && zweiWeitere) {
            m_nShellCommand = FilePrintTo;
            // Here the file comes before the printer, the reverse of --print-to.
            m_strFileName = argumente[i + 1];
            m_strPrinterName = argumente[i + 2];
            i += 2;
        } else if (!a.empty() && a[0] == '-') {
            // Options of Qt or of a desktop launcher; not ours.
        } else if (m_nShellCommand == FileNew) {
            m_nShellCommand = FileOpen;
            m_strFileName = a;
        }
    }
}

}  // namespace korvintal
