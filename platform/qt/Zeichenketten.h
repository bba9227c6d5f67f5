#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace korvintal {

/// A UTF-8 text of the model as a Qt text for widgets.
inline QString ZuQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

/// A Qt text from a widget as the model's UTF-8 text.
inline std::string ZuUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace korvintal
