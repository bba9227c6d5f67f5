#pragma once

#include <string>
#include <vector>

namespace korvintal {

/// What the command line asks the program to do at start:
/// `korvintal [FILE]`, `--print FILE` (or `/p FILE`), `--print-to PRINTER FILE` (or `/pt FILE PRINTER`).
class CCommandLineInfo {
public:
    enum Befehl { FileNew, FileOpen, FilePrint, FilePrintTo, FileNothing };

    /// Reads the arguments after the program name.
    void ParseArgumente(const std::vector<std::string>& argumente);

    Befehl m_nShellCommand = FileNew;
    std::string m_strFileName;
    /// For FilePrintTo: a printer name, or a path ending in ".pdf" to print into that file.
    std::string m_strPrinterName;
};

}  // namespace korvintal
