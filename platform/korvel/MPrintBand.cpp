/*
 * Holds a band's columns, rows, styles and fields as separately allocated objects, so a reference
 * returned by an Add method stays valid while its list grows. A field refers to its column and row
 * by name, and FieldRect looks the names up at each call, so an inserted column shifts fields
 * without any change to them. Widths and heights are summed afresh from the current elements,
 * which lets an event alter them between two measurements.
 */
#include "platform/korvel/MPrintBand.h"

#include "platform/korvel/MException.h"

#include <algorithm>

namespace
{
// Clones through the element's copy constructor, so no object is shared with the source. The list
// must hold no null pointers, and the Add methods store none.
template <class T> std::vector<std::unique_ptr<T>> KopiaListy(const std::vector<std::unique_ptr<T>>& lista)
{
    std::vector<std::unique_ptr<T>> kopia;
    kopia.reserve(lista.size());
    for (const auto& element : lista)
        kopia.push_back(std::make_unique<T>(*element));
    return kopia;
}

// Names are not checked for duplicates when added; of several that match without regard to case,
// the first in the list wins.
template <class T> T* Znajdz(const std::vector<std::unique_ptr<T>>& lista, const QString& nazwa)
{
    for (const auto& element : lista)
        if (element->Name.compare(nazwa, Qt::CaseInsensitive) == 0)
            return element.get();
    return nullptr;
}

// Gives a position instead of a pointer, since FieldRect must sum what stands before the item; -1
// when nothing matches.
template <class T> int Indeks(const std::vector<std::unique_ptr<T>>& lista, const QString& nazwa)
{
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i]->Name.compare(nazwa, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Marked noreturn, so the ByName methods can end with this call and no return value.
[[noreturn]] void BrakElementu(const QString& pasmo, const char* rodzaj, const QString& nazwa)
{
    throw EMException(
        QStringLiteral("Pasmo \"%1\" nie ma %2 \"%3\".").arg(pasmo, QLatin1String(rodzaj), nazwa));
}
} // namespace

// Written out because lists of unique_ptr cannot be copied. A new member must be added here too,
// or copies will get its default value.
TMPrintBand::TMPrintBand(const TMPrintBand& other)
    : Name(other.Name), TextCondensed(other.TextCondensed), OnPlacement(other.OnPlacement),
      OnModification(other.OnModification), OnOwnerDraw(other.OnOwnerDraw),
      FColumns(KopiaListy(other.FColumns)), FRows(KopiaListy(other.FRows)),
      FStyles(KopiaListy(other.FStyles)), FFields(KopiaListy(other.FFields))
{
}

TMPrintBand& TMPrintBand::operator=(const TMPrintBand& other)
{
    if (this != &other) {
        // The copy is complete before anything here is replaced, so an exception while cloning
        // leaves this band unchanged. After the move, references to its former elements are no
        // longer valid.
        TMPrintBand kopia(other);
        *this = std::move(kopia);
    }
    return *this;
}

TMPrintColumn& TMPrintBand::AddColumn(const QString& name, int width, int textWidth)
{
    auto kolumna = std::make_unique<TMPrintColumn>();
    kolumna->Name = name;
    // The defaults start equal to the given widths, so a restore works even if
    // StoreDefaultColumnWidths was never called.
    kolumna->Width = kolumna->DefaultWidth = width;
    kolumna->TextWidth = kolumna->DefaultTextWidth = textWidth;
    FColumns.push_back(std::move(kolumna));
    return *FColumns.back();
}

TMPrintColumn& TMPrintBand::InsertColumn(int index, const QString& name, int width, int textWidth)
{
    AddColumn(name, width, textWidth);
    // The new column is already in the list, so the upper limit is at least 0; an index outside
    // the range goes to the nearest end.
    const int gdzie = std::clamp(index, 0, int(FColumns.size()) - 1);
    // Brings the last column to its place and shifts the rest right: A B C with D added at index 1
    // becomes A D B C.
    std::rotate(FColumns.begin() + gdzie, FColumns.end() - 1, FColumns.end());
    return *FColumns[gdzie];
}

TMPrintRow& TMPrintBand::AddRow(const QString& name, int height)
{
    auto wiersz = std::make_unique<TMPrintRow>();
    wiersz->Name = name;
    wiersz->Height = height;
    FRows.push_back(std::move(wiersz));
    return *FRows.back();
}

TMPrintStyle& TMPrintBand::AddStyle(const QString& name)
{
    auto styl = std::make_unique<TMPrintStyle>();
    styl->Name = name;
    FStyles.push_back(std::move(styl));
    return *FStyles.back();
}

TMPrintField& TMPrintBand::AddField(const QString& name, const QString& column, const QString& row)
{
    auto pole = std::make_unique<TMPrintField>();
    pole->Name = name;
    pole->Column = column;
    pole->Row = row;
    FFields.push_back(std::move(pole));
    return *FFields.back();
}

TMPrintColumn& TMPrintBand::ColumnByName(const QString& name) const
{
    if (TMPrintColumn* kolumna = FindColumn(name))
        return *kolumna;
    BrakElementu(Name, "kolumny", name);
}

TMPrintField& TMPrintBand::FieldByName(const QString& name) const
{
    if (TMPrintField* pole = FindField(name))
        return *pole;
    BrakElementu(Name, "pola", name);
}

TMPrintRow& TMPrintBand::RowByName(const QString& name) const
{
    if (TMPrintRow* wiersz = FindRow(name))
        return *wiersz;
    BrakElementu(Name, "wiersza", name);
}

TMPrintColumn* TMPrintBand::FindColumn(const QString& name) const
{
    return Znajdz(FColumns, name);
}
TMPrintField* TMPrintBand::FindField(const QString& name) const
{
    return Znajdz(FFields, name);
}
TMPrintRow* TMPrintBand::FindRow(const QString& name) const
{
    return Znajdz(FRows, name);
}
TMPrintStyle* TMPrintBand::FindStyle(const QString& name) const
{
    return Znajdz(FStyles, name);
}
int TMPrintBand::ColumnIndex(const QString& name) const
{
    return Indeks(FColumns, name);
}
int TMPrintBand::RowIndex(const QString& name) const
{
    return Indeks(FRows, name);
}

void TMPrintBand::StoreDefaultColumnWidths()
{
    for (auto& kolumna : FColumns) {
        kolumna->DefaultWidth = kolumna->Width;
        kolumna->DefaultTextWidth = kolumna->TextWidth;
    }
}

// Returns to the widths of the last store, for inactive columns too; the Active flags are left
// alone.
void TMPrintBand::RestoreDefaultColumnWidths()
{
    for (auto& kolumna : FColumns) {
        kolumna->Width = kolumna->DefaultWidth;
        kolumna->TextWidth = kolumna->DefaultTextWidth;
    }
}

void TMPrintBand::AdjustColumnsToNewWidth(int width)
{
    // Inactive columns count as zero here, so a band without active width returns below before the
    // division.
    const int suma = GetTotalWidth();
    if (suma <= 0 || width <= 0)
        return;
    // The rounding rest goes to the last active column, so the band is exactly the width asked.
    int rozdano = 0;
    TMPrintColumn* ostatnia = nullptr;
    for (auto& kolumna : FColumns) {
        if (!kolumna->Active)
            continue;
        // The product is taken in 64 bits and the quotient loses its fraction. Three columns of
        // 100 scaled to 400 get 133 each, 399 together, and the last one then becomes 134.
        kolumna->Width = int(qint64(kolumna->Width) * width / suma);
        rozdano += kolumna->Width;
        ostatnia = kolumna.get();
    }
    if (ostatnia)
        ostatnia->Width += width - rozdano;
}

int TMPrintBand::GetTotalWidth() const
{
    int suma = 0;
    for (const auto& kolumna : FColumns)
        suma += kolumna->GetRealWidth();
    return suma;
}

int TMPrintBand::GetTextTotalWidth() const
{
    int suma = 0;
    for (const auto& kolumna : FColumns)
        suma += kolumna->GetRealTextWidth();
    return suma;
}

int TMPrintBand::GetTotalHeight(bool textMode) const
{
    int suma = 0;
    for (const auto& wiersz : FRows)
        suma += wiersz->GetRealHeight(textMode);
    return suma;
}

QRect TMPrintBand::FieldRect(const TMPrintField& field, bool textMode) const
{
    const int k = ColumnIndex(field.Column);
    const int w = RowIndex(field.Row);
    // An unknown column or row name gives an empty rectangle, not an exception.
    if (k < 0 || w < 0)
        return {};
    int x = 0;
    for (int i = 0; i < k; ++i)
        x += textMode ? FColumns[i]->GetRealTextWidth() : FColumns[i]->GetRealWidth();
    int szer = 0;
    // A span below 1 counts as 1, and one that runs past the last column is cut: with four
    // columns, a span of 3 from index 2 covers indexes 2 and 3.
    for (int i = k; i < std::min<int>(k + std::max(1, field.ColumnSpan), int(FColumns.size())); ++i)
        szer += textMode ? FColumns[i]->GetRealTextWidth() : FColumns[i]->GetRealWidth();
    int y = 0;
    for (int i = 0; i < w; ++i)
        y += FRows[i]->GetRealHeight(textMode);
    int wys = 0;
    for (int i = w; i < std::min<int>(w + std::max(1, field.RowSpan), int(FRows.size())); ++i)
        wys += FRows[i]->GetRealHeight(textMode);
    return QRect(x, y, szer, wys);
}
