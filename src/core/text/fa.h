#pragma once

#include <QString>

/// Persian text in visual order, as the server stores it. Labels take logical text and never need this.
namespace core::Fa {

/// Shapes the letters, puts each line in visual order and makes ASCII digits Arabic-Indic.
QString faConvert(const QString &text);
QString faConvertLine(QStringView line);

/// The form of `curr` between its neighbours, where 0 is no neighbour.
char16_t convertChar(char16_t prev, char16_t curr, char16_t next);
bool isFarsi(char16_t c);

/// Undoes faConvert(), so that stored text can be shown. Digits come back as ASCII.
QString toLogical(const QString &visual);

/// Plain letters for text that is in presentation forms but in logical order.
QString unshaped(const QString &text);

} // namespace core::Fa
