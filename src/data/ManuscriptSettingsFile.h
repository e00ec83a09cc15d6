#pragma once

#include <QString>

namespace kakitori {

// "FN.txt", the manuscript paper window's settings: nine values, one a line, code page 932,
// CR LF.
//   1 a text and 2, 3 two numbers the window does not use, 4 centre guide lines, 5 paper size,
//   6 ruby, 7 print shade, 8 title, 9 the colour of the practice words.

inline const QString kManuscriptSettingsFileName = QStringLiteral("FN.txt");

struct ManuscriptSettings {
    QString unusedText;                          // line 1, written back as read
    QString unusedNumber1 = QStringLiteral("0"); // line 2, written back as read
    QString unusedNumber2 = QStringLiteral("0"); // line 3
    bool guides = false;                         // line 4: 1 on
    bool b4 = false;                             // line 5: 1 B4
    bool ruby = true;                            // line 6: 0 on ("あり"), 1 off
    bool otherColour = false;                    // line 7: 1 "その他の色"
    QString title;                               // line 8
    quint32 colour = 0; // line 9: the swatch's colour (0x00BBGGRR), decimal

    bool operator==(const ManuscriptSettings&) const = default;
};

struct ManuscriptSettingsRead {
    ManuscriptSettings settings; // values not read keep the defaults above
    int valuesRead = 0;          // 9 when the whole file was read
};

inline constexpr int kManuscriptSettingsValues = 9;

// The values in order; reading stops at the first value that cannot be read. A text value (lines
// 1 and 8) in quotes is the text inside them, else its whole line without surrounding blanks; a
// number is its line up to the first "," without surrounding blanks, and lines 4 to 7 are on when
// not 0. The colour is a whole number from 0 to 0xFFFFFF.
ManuscriptSettingsRead parseManuscriptSettings(const QByteArray& content);

// A missing, unreadable or non-regular file reads nothing; no message, the window starts with
// the defaults.
ManuscriptSettingsRead readManuscriptSettings(const QString& path);

// The nine lines. The texts are written in quotes, so a "," in them reads back whole (also for
// readers that cut unquoted values at a comma); line breaks in them are dropped. When a text holds
// a character code page 932 cannot store, the file is written as UTF-8 with a byte-order mark
// instead, which reads back whole, so a title is never changed by saving it.
QByteArray formatManuscriptSettings(const ManuscriptSettings& settings);

// Writes the nine lines whole or not at all; an error message, or empty.
QString writeManuscriptSettings(const QString& path, const ManuscriptSettings& settings);

} // namespace kakitori
