/*
 * Keeps the bands of a print template in memory and in one JSON file. Reading and deleting load
 * the file on first need; writing loads it when it exists, because each save rewrites the whole
 * file from FBands. PasmoZJson and PasmoDoJson mirror each other, so a key or default changed in
 * one must change in the other. Band names are compared without regard to case, and failures to
 * read or save are thrown as EMException.
 */
#include "platform/korvel/MPrintProject.h"

#include "platform/korvel/KatalogPracy.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/PlikiOtwartychBaz.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>

namespace
{
// The position of a letter is the index of its side in Frames, so "LB" stands for sides 0 and 3.
const char* const Boki = "LTRB";

// A template's size (a font's points, a margin, a spacing, a scale) as far as the drawing's conversions to
// whole pixels take it: a file's number past that is held at the bound, never converted out of range.
double Rozmiar(const QJsonValue& v, double domyslny)
{
    constexpr double Granica = 1e6;
    // A missing value or one that is not a number gives the default; 1e9 is held at 1e6.
    return std::clamp(v.toDouble(domyslny), -Granica, Granica);
}

// Four numbers of the sides left, top, right, bottom; a missing array keeps the defaults.
template <typename T> void CzteryZJson(const QJsonValue& v, T (&cel)[4])
{
    const QJsonArray a = v.toArray();
    // A short array sets the sides it has: [2, 3] changes left and top and leaves the others. For
    // whole-number targets the fraction is dropped, so 2.7 becomes 2.
    for (int b = 0; b < 4 && b < a.size(); ++b)
        cel[b] = T(Rozmiar(a[b], double(cel[b])));
}

template <typename T> QJsonArray CzteryDoJson(const T (&zrodlo)[4])
{
    return QJsonArray{double(zrodlo[0]), double(zrodlo[1]), double(zrodlo[2]), double(zrodlo[3])};
}

// Builds a band from its JSON object without failing on absent keys: each falls back to a fixed
// default or to what the newly added style already holds. PasmoDoJson relies on this when it
// leaves out values.
TMPrintBand PasmoZJson(const QJsonObject& o)
{
    TMPrintBand pasmo(o.value(QLatin1String("name")).toString());
    for (const QJsonValue& v : o.value(QLatin1String("columns")).toArray()) {
        const QJsonObject k = v.toObject();
        TMPrintColumn& kolumna = pasmo.AddColumn(k.value(QLatin1String("name")).toString(),
                                                 k.value(QLatin1String("width")).toInt(),
                                                 k.value(QLatin1String("textWidth")).toInt());
        kolumna.Repeated = k.value(QLatin1String("repeated")).toBool();
    }
    for (const QJsonValue& v : o.value(QLatin1String("rows")).toArray()) {
        const QJsonObject w = v.toObject();
        // A row without sizes is 50 units high and takes one line in text mode.
        TMPrintRow& wiersz = pasmo.AddRow(w.value(QLatin1String("name")).toString(),
                                          w.value(QLatin1String("height")).toInt(50));
        wiersz.TextLines = w.value(QLatin1String("textLines")).toInt(1);
    }
    for (const QJsonValue& v : o.value(QLatin1String("styles")).toArray()) {
        const QJsonObject s = v.toObject();
        TMPrintStyle& styl = pasmo.AddStyle(s.value(QLatin1String("name")).toString());
        styl.FontName = s.value(QLatin1String("font")).toString(styl.FontName);
        styl.FontSize = Rozmiar(s.value(QLatin1String("size")), styl.FontSize);
        styl.Bold = s.value(QLatin1String("bold")).toBool();
        styl.Italic = s.value(QLatin1String("italic")).toBool();
        styl.Alignment = s.value(QLatin1String("alignment")).toInt();
        styl.Margin = s.value(QLatin1String("margin")).toInt(styl.Margin);
        styl.Pitch = Rozmiar(s.value(QLatin1String("pitch")), styl.Pitch);
        styl.Spacing = Rozmiar(s.value(QLatin1String("spacing")), styl.Spacing);
        CzteryZJson(s.value(QLatin1String("margins")), styl.Margins);
        styl.BitmapText = s.value(QLatin1String("bitmapText")).toBool();
    }
    for (const QJsonValue& v : o.value(QLatin1String("fields")).toArray()) {
        const QJsonObject f = v.toObject();
        TMPrintField& pole = pasmo.AddField(f.value(QLatin1String("name")).toString(),
                                            f.value(QLatin1String("column")).toString(),
                                            f.value(QLatin1String("row")).toString());
        pole.ColumnSpan = f.value(QLatin1String("columnSpan")).toInt(1);
        pole.RowSpan = f.value(QLatin1String("rowSpan")).toInt(1);
        pole.Style = f.value(QLatin1String("style")).toString();
        pole.Text = f.value(QLatin1String("text")).toString();
        pole.WordWrap = f.value(QLatin1String("wrap")).toBool();
        pole.OwnerDraw = f.value(QLatin1String("ownerDraw")).toBool();
        // The fallback -1 hands the alignment to the field's style; 0 would force it to the left.
        pole.Alignment = f.value(QLatin1String("alignment")).toInt(-1);
        const QString ramki = f.value(QLatin1String("frames")).toString();
        // A missing key reads as an empty string, which contains no letter, so all four sides are
        // off.
        for (int b = 0; b < 4; ++b)
            pole.Frames[b] = ramki.contains(QLatin1Char(Boki[b]));
        // An empty name leaves the colour invalid, which for a fill means none and for the frame
        // below means black.
        const QString tlo = f.value(QLatin1String("fill")).toString();
        if (!tlo.isEmpty())
            pole.Fill = QColor(tlo);
        CzteryZJson(f.value(QLatin1String("frameWidths")), pole.FrameWidths);
        const QString kolorRamki = f.value(QLatin1String("frameColor")).toString();
        if (!kolorRamki.isEmpty())
            pole.FrameColor = QColor(kolorRamki);
        pole.VerticalAlignment = f.value(QLatin1String("verticalAlignment")).toInt();
        // The picture travels inside the template, as PNG in base64, so a template is one file.
        const QByteArray obraz =
            QByteArray::fromBase64(f.value(QLatin1String("picture")).toString().toLatin1());
        // Without data the picture stays null, and PasmoDoJson then writes no key for it.
        if (!obraz.isEmpty())
            pole.Picture.loadFromData(obraz);
        pole.PictureScale = Rozmiar(f.value(QLatin1String("pictureScale")), 0);
    }
    // Comes after the last AddColumn, so that the call covers all the columns of the template.
    pasmo.StoreDefaultColumnWidths();
    return pasmo;
}

// Values equal to the reader's fallback are mostly left out to keep the template short, for
// example a columnSpan of 1. Changing a fallback in PasmoZJson would therefore change the meaning
// of files already saved.
QJsonObject PasmoDoJson(const TMPrintBand& pasmo)
{
    QJsonArray kolumny, wiersze, style, pola;
    for (int i = 0; i < pasmo.ColumnCount(); ++i) {
        const TMPrintColumn& k = pasmo.Column(i);
        // The default width is saved, not the current one, so a width altered just for one
        // printout does not get into the template.
        QJsonObject o{{QLatin1String("name"), k.Name}, {QLatin1String("width"), k.DefaultWidth}};
        if (k.DefaultTextWidth)
            o.insert(QLatin1String("textWidth"), k.DefaultTextWidth);
        if (k.Repeated)
            o.insert(QLatin1String("repeated"), true);
        kolumny.append(o);
    }
    for (int i = 0; i < pasmo.RowCount(); ++i) {
        const TMPrintRow& w = pasmo.Row(i);
        wiersze.append(QJsonObject{{QLatin1String("name"), w.Name},
                                   {QLatin1String("height"), w.Height},
                                   {QLatin1String("textLines"), w.TextLines}});
    }
    for (int i = 0; i < pasmo.StyleCount(); ++i) {
        const TMPrintStyle& s = pasmo.Style(i);
        QJsonObject o{{QLatin1String("name"), s.Name},     {QLatin1String("font"), s.FontName},
                      {QLatin1String("size"), s.FontSize}, {QLatin1String("bold"), s.Bold},
                      {QLatin1String("italic"), s.Italic}, {QLatin1String("alignment"), s.Alignment},
                      {QLatin1String("margin"), s.Margin}};
        if (s.Pitch > 0)
            o.insert(QLatin1String("pitch"), s.Pitch);
        // A spacing of 1.0 is left out, so it has to remain the value that a style from AddStyle
        // starts with.
        if (s.Spacing != 1.0)
            o.insert(QLatin1String("spacing"), s.Spacing);
        // One side set is enough to write all four. The unset ones go out as negative numbers and
        // on drawing still fall back to Margin.
        if (s.Margins[0] >= 0 || s.Margins[1] >= 0 || s.Margins[2] >= 0 || s.Margins[3] >= 0)
            o.insert(QLatin1String("margins"), CzteryDoJson(s.Margins));
        if (s.BitmapText)
            o.insert(QLatin1String("bitmapText"), true);
        style.append(o);
    }
    for (int i = 0; i < pasmo.FieldCount(); ++i) {
        const TMPrintField& f = pasmo.Field(i);
        QJsonObject o{{QLatin1String("name"), f.Name},
                      {QLatin1String("column"), f.Column},
                      {QLatin1String("row"), f.Row}};
        if (f.ColumnSpan != 1)
            o.insert(QLatin1String("columnSpan"), f.ColumnSpan);
        if (f.RowSpan != 1)
            o.insert(QLatin1String("rowSpan"), f.RowSpan);
        if (!f.Style.isEmpty())
            o.insert(QLatin1String("style"), f.Style);
        if (!f.Text.isEmpty())
            o.insert(QLatin1String("text"), f.Text);
        if (f.WordWrap)
            o.insert(QLatin1String("wrap"), true);
        if (f.OwnerDraw)
            o.insert(QLatin1String("ownerDraw"), true);
        // A negative alignment is left out and reads back as -1, the style's own.
        if (f.Alignment >= 0)
            o.insert(QLatin1String("alignment"), f.Alignment);
        QString ramki;
        for (int b = 0; b < 4; ++b)
            if (f.Frames[b])
                ramki += QLatin1Char(Boki[b]);
        if (!ramki.isEmpty())
            o.insert(QLatin1String("frames"), ramki);
        // An invalid colour gets no key, as name() would turn it into a real colour and the field
        // would come back filled.
        if (f.Fill.isValid())
            o.insert(QLatin1String("fill"), f.Fill.name());
        if (f.FrameWidths[0] || f.FrameWidths[1] || f.FrameWidths[2] || f.FrameWidths[3])
            o.insert(QLatin1String("frameWidths"), CzteryDoJson(f.FrameWidths));
        if (f.FrameColor.isValid())
            o.insert(QLatin1String("frameColor"), f.FrameColor.name());
        if (f.VerticalAlignment)
            o.insert(QLatin1String("verticalAlignment"), f.VerticalAlignment);
        // PNG loses no pixel values, so the bottom-left colour that marks the see-through parts of
        // a plain bitmap survives saving and loading.
        if (!f.Picture.isNull()) {
            QByteArray png;
            QBuffer bufor(&png);
            bufor.open(QIODevice::WriteOnly);
            f.Picture.save(&bufor, "PNG");
            o.insert(QLatin1String("picture"), QString::fromLatin1(png.toBase64()));
        }
        // A scale of 0 means the picture's own resolution and is what the reader assumes without
        // the key.
        if (f.PictureScale > 0)
            o.insert(QLatin1String("pictureScale"), f.PictureScale);
        pola.append(o);
    }
    return QJsonObject{{QLatin1String("name"), pasmo.Name},
                       {QLatin1String("columns"), kolumny},
                       {QLatin1String("rows"), wiersze},
                       {QLatin1String("styles"), style},
                       {QLatin1String("fields"), pola}};
}
} // namespace

// Loads at most once with success. If loading throws, FLoaded stays false and the next call tries
// again.
void TMPrintProject::Wczytaj()
{
    if (FLoaded)
        return;
    LoadAllBands();
}

// Reads the file afresh and replaces the bands in memory. They are cleared after the parsing has
// succeeded, so a file that cannot be opened or parsed leaves the earlier ones in place.
void TMPrintProject::LoadAllBands()
{
    QFile plik;
    if (!TPlikiOtwartychBaz::Otworz(plik, FPath, QIODevice::ReadOnly))
        throw EMException(QStringLiteral("Nie można otworzyć szablonu wydruku \"%1\".").arg(FPath));
    QJsonParseError blad;
    const QJsonDocument dokument = QJsonDocument::fromJson(plik.readAll(), &blad);
    if (blad.error != QJsonParseError::NoError || !dokument.isObject())
        throw EMException(
            QStringLiteral("Błędny szablon wydruku \"%1\": %2.").arg(FPath, blad.errorString()));
    FBands.clear();
    // A file without "bands" gives an empty project, not an error.
    for (const QJsonValue& v : dokument.object().value(QLatin1String("bands")).toArray())
        FBands.push_back(PasmoZJson(v.toObject()));
    FLoaded = true;
}

// Searches memory without loading, so callers run Wczytaj first. The pointer leads into FBands and
// holds until a band is added or removed or the file is loaded again.
const TMPrintBand* TMPrintProject::FindBand(const QString& name) const
{
    for (const TMPrintBand& pasmo : FBands)
        if (pasmo.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &pasmo;
    return nullptr;
}

// Fills the caller's band from the template. When the name is not found, it throws if mustExist is
// set; otherwise it returns false and leaves the band untouched.
bool TMPrintProject::ReadBand(TMPrintBand& band, const QString& name, bool mustExist)
{
    Wczytaj();
    const TMPrintBand* pasmo = FindBand(name);
    if (!pasmo) {
        if (mustExist)
            throw EMException(QStringLiteral("Szablon wydruku \"%1\" nie ma pasma \"%2\".").arg(FPath, name));
        return false;
    }
    // The caller's events stay with its band; only the layout comes from the file.
    auto naUmieszczenie = band.OnPlacement;
    auto naZmiane = band.OnModification;
    auto naRysowanie = band.OnOwnerDraw;
    // The assignment overwrites the handlers as well, with the empty ones of the stored band,
    // hence the copies taken before it and put back after it.
    band = *pasmo;
    band.OnPlacement = naUmieszczenie;
    band.OnModification = naZmiane;
    band.OnOwnerDraw = naRysowanie;
    return true;
}

void TMPrintProject::WriteBand(const TMPrintBand& band)
{
    // Other bands in an existing file must be in FBands before the save, or the rewrite would drop
    // them. A file that does not exist yet is no error here: the first band written creates it.
    if (!FLoaded && QFile::exists(FPath))
        LoadAllBands();
    // Set even when there was no file to load, so later calls work from the bands in memory.
    FLoaded = true;
    // Handlers cannot be stored in JSON and may refer to objects of the caller, so the kept copy
    // must not hold on to them.
    TMPrintBand kopia(band);
    kopia.OnPlacement = nullptr;
    kopia.OnModification = nullptr;
    kopia.OnOwnerDraw = nullptr;
    for (TMPrintBand& pasmo : FBands)
        if (pasmo.Name.compare(band.Name, Qt::CaseInsensitive) == 0) {
            // Replacing in place keeps the band's position in the file; a new name goes to the
            // end.
            pasmo = kopia;
            Zapisz();
            return;
        }
    FBands.push_back(kopia);
    Zapisz();
}

// Removes every band of that name. The file is rewritten even when none matched, and a template
// that cannot be loaded throws before anything is changed.
void TMPrintProject::DeleteBand(const QString& name)
{
    Wczytaj();
    std::erase_if(FBands,
                  [&](const TMPrintBand& p) { return p.Name.compare(name, Qt::CaseInsensitive) == 0; });
    Zapisz();
}

void TMPrintProject::Zapisz() const
{
    QJsonArray pasma;
    for (const TMPrintBand& pasmo : FBands)
        pasma.append(PasmoDoJson(pasmo));
    TPlikiOtwartychBaz::Sprawdz(FPath);
    QString odmowa;
    // The path to write through may differ from FPath. A reason in odmowa means refusal and goes
    // into the message; an empty path without a reason is caught below.
    const QString przez = TKatalogPracy::SciezkaZapisu(FPath, &odmowa);
    if (!odmowa.isEmpty())
        throw EMException(
            QStringLiteral("Nie można zapisać szablonu wydruku \"%1\": %2.").arg(FPath, odmowa));
    // QSaveFile writes to a temporary file and replaces the target on commit(), so a failed write
    // leaves the old template as it was.
    QSaveFile plik(przez);
    // The order matters: an empty path stops before open(), and commit() is reached after a write
    // that succeeded.
    if (przez.isEmpty() || !plik.open(QIODevice::WriteOnly) ||
        plik.write(QJsonDocument(QJsonObject{{QLatin1String("bands"), pasma}}).toJson()) < 0 ||
        !plik.commit())
        throw EMException(QStringLiteral("Nie można zapisać szablonu wydruku \"%1\".").arg(FPath));
}
