#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <optional>

// Text tools and the one message box of the system. Every message box goes
// through MsgBox so that tests and batch runs can answer it (UstawObslugeMsgBox).
class TxTools
{
public:
    // Flags and answers are those of the Windows message box, which the
    // callers pass as numbers (0, 36, 48, 292, ...).
    enum : int {
        mbOK = 0x0,
        mbOKCancel = 0x1,
        mbAbortRetryIgnore = 0x2,
        mbYesNoCancel = 0x3,
        mbYesNo = 0x4,
        mbRetryCancel = 0x5,
        mbIconStop = 0x10,
        mbIconQuestion = 0x20,
        mbIconWarning = 0x30,
        mbIconInformation = 0x40,
        mbDefButton2 = 0x100,
        mbDefButton3 = 0x200,
    };
    enum : int { idOK = 1, idCancel = 2, idAbort = 3, idRetry = 4, idIgnore = 5, idYes = 6, idNo = 7 };
    using TObslugaMsgBox = std::function<int(const QString& text, const QString& caption, int flags)>;

    explicit TxTools(QString text) : FText(std::move(text)) {}

    // A modal box; returns the button chosen. With an answerer installed it
    // answers instead (from whatever thread asks); otherwise the box shows on
    // the main thread, a worker thread waiting for the answer. Without a
    // window system the default button is the answer.
    static int MsgBox(const QString& text, const QString& caption, int flags);
    // Installs the process-wide answerer; an empty function removes it.
    // Returns the previous one so a test can put it back.
    static TObslugaMsgBox UstawObslugeMsgBox(TObslugaMsgBox answerer);
    // The button a box of these flags has as its default.
    static int DomyslnaOdpowiedz(int flags);

    // The text as an SQL string literal of both engines: apostrophes doubled,
    // backslashes kept as they are, NUL characters dropped (no text column
    // keeps them). A maxLength of 0 or more cuts the text first.
    static QString ToDBField(const QString& text, int maxLength = -1);

    // Splits the held text at every separator into out (cleared first); an
    // empty text gives no fields, empty fields between separators are kept.
    void ParseLineFields(QStringList& out, QChar separator) const;
    static QStringList ParseLineFields(const QString& text, QChar separator);

    // UTF-8 bytes as text, a leading U+FEFF kept: QString::fromUtf8 drops it as a byte-order mark, but
    // in a stored value or a field of a line it is a character of the text, which must read back as written.
    static QString TekstZUtf8(QByteArrayView bajty);

    // Blanks and control characters (codes up to 32) cut from both ends: hand-edited and fixed-width files
    // carry tabs and padding that QString::trimmed() would leave.
    static QString Trim(QStringView text);
    // A value a message quotes (a field of a file among others), between the quote marks given (none for a
    // null QChar): whole up to NajdluzszyCytat characters, as long as a code or a name may be; beyond, its
    // start and its length, so a field of any size puts one short line into a note, a run log or a window.
    static constexpr qsizetype NajdluzszyCytat = 255;
    static QString Cytat(QStringView wartosc, QChar otwarcie = u'\u201E', QChar zamkniecie = u'\u201D');
    // As Trim, without a copy: the part of `text` it would keep.
    static QStringView TrimView(QStringView text);
    static bool ContainsStr(const QString& text, const QString& part, bool ignoreCase = false);
    static bool ContainsChar(const QString& text, QChar ch);
    // Negative, 0 or positive as a is before, equal to or after b.
    static int Compare(const QString& a, const QString& b, bool ignoreCase = false);
    // As Compare, in the order of the user's language with letter case ignored ("ż" after "z", not after
    // every Latin letter), as lists sort names.
    static int CompareLocale(const QString& a, const QString& b);
    // Compare over the first n characters of both.
    static int NCompare(const QString& a, const QString& b, int n, bool ignoreCase = false);
    // Keeps only the characters of allowed.
    static QString DelAnyOtherChar(const QString& text, const QString& allowed);
    // Every character of chars becomes to.
    static QString AnyChar2Char(const QString& text, const QString& chars, QChar to);
    // Polish letters become their plain Latin letters.
    static QString NoPl(const QString& text);
    // Pads on the left with ch to at least length characters.
    static QString PadLeft(const QString& text, int length, QChar ch = QLatin1Char(' '));
    // The index-th word (from 0); a run of separators counts as one and
    // leading separators are skipped. Empty when there is no such word.
    static QString SelectWord(const QString& text, int index, QChar separator = QLatin1Char(' '));
    // The index-th field (from 0) between any of the separators; every
    // separator counts, so empty fields keep their place. nullopt when the
    // text has fewer fields.
    static std::optional<QString> SelectWordEx(const QString& text, int index, const QString& separators);
    // The value in hexadecimal, upper case, padded with zeros to digits.
    static QString FromHexN(qint64 value, int digits);
    // The value of a text of hexadecimal digits; nullopt when it is empty or
    // holds anything else.
    static std::optional<qint64> ToHexN(const QString& text);

private:
    QString FText;
};
