/*
 * Shows the lines of the EDI comparison window in a grid whose rows hold two text lines each.
 * TModelLiniiEDI keeps only a row count and asks the window for texts, colours, pictures and
 * selection, using section names to identify columns. TRysowanieLiniiEDI paints a cell from the
 * model's own roles, where role + 0 is the upper line and role + 1 the lower. TTytulyLiniiEDI adds
 * the window's pictures to the header. The window must outlive all of this, as it is held by
 * reference.
 */
#include "exchange/ui/ModelLiniiEDI.h"

#include "exchange/ui/FmQORPorownanieEDI.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/ui/MHeader.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>

TModelLiniiEDI::TModelLiniiEDI(QObject* parent, TMHeader* header, TFmQORPorownanieEDI& okno)
    : TMColumnModel(parent, header), FOkno(okno)
{
}

int TModelLiniiEDI::rowCount(const QModelIndex& parent) const
{
    // The grid is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : FWiersze;
}

int TModelLiniiEDI::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FHeader->GetSections().GetCount();
}

QString TModelLiniiEDI::NazwaSekcji(int kolumna) const
{
    const TMSection* s = FHeader->GetSections().GetItem(kolumna);
    return s != nullptr ? s->GetName() : QString();
}

// Gives -1 for an unknown name; OdswiezKolumne accepts that and does nothing.
int TModelLiniiEDI::KolumnaSekcji(const QString& nazwa) const
{
    const TMSection* s = FHeader->GetSections().Find(nazwa);
    return s != nullptr ? s->GetIndex() : -1;
}

int TModelLiniiEDI::PierwszaWidoczna() const
{
    return FHeader->GetVisibleSection(0);
}

// The lowest byte is red and the third is blue: 0xFF8000 gives red 0, green 128, blue 255.
QColor TModelLiniiEDI::Kolor(unsigned bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QVariant TModelLiniiEDI::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int r = index.row();
    const QString sekcja = NazwaSekcji(index.column());
    // The window's methods may throw while the view is painting. The exception is shown here and
    // the cell comes back empty, so that it does not travel through Qt's code.
    try {
        if (role == Qt::DisplayRole)
            return FOkno.PodajTekst(r, sekcja, 0) + u'\n' + FOkno.PodajTekst(r, sekcja, 1);
        if (role == Qt::EditRole)
            return FOkno.PodajTekst(r, sekcja, 0);
        if (role == RolaTekstu || role == RolaTekstu + 1)
            return FOkno.PodajTekst(r, sekcja, role - RolaTekstu);
        // One branch serves both colours of both lines. The line number is the parity of the
        // distance from RolaTla, so RolaKoloru must lie an even distance from it and no other role
        // may fall between them.
        if (role >= RolaTla && role <= RolaKoloru + 1) {
            const int linia = (role - RolaTla) % 2;
            const bool biezacy = r == FOkno.PodajBiezacaLinie();
            unsigned tlo = 0;
            unsigned tekst = 0;
            if (!FOkno.PodajKolory(r, sekcja, linia, biezacy, tlo, tekst))
                return {};
            return Kolor(role < RolaKoloru ? tlo : tekst);
        }
        if (role == RolaWyrownania || role == RolaWyrownania + 1) {
            const TMSection* s = FHeader->GetSections().GetItem(index.column());
            // A centred line overrides the alignment of its section.
            if (FOkno.CzyWysrodkowac(r, role - RolaWyrownania))
                return int(Qt::AlignHCenter | Qt::AlignVCenter);
            return int(s != nullptr ? s->GetAlignment() : Qt::AlignLeft | Qt::AlignVCenter);
        }
        if (role == RolaObrazka)
            return FOkno.PodajObrazek(r);
        if (role == Qt::DecorationRole && index.column() == PierwszaWidoczna())
            return FOkno.PodajObrazWiersza(r);
        // The row count is set separately from Linie, so a row may have no line behind it; the
        // size test keeps such rows from indexing past the end. They get no box, while a line that
        // cannot be chosen gets an unchecked one.
        if (role == Qt::CheckStateRole && index.column() == PierwszaWidoczna() && r < int(FOkno.Linie.size()))
            return FOkno.Stany.CzyWybieralna(r) && FOkno.Wybrane.Contains(r) ? Qt::Checked : Qt::Unchecked;
    } catch (const std::exception& blad) {
        EMException::ShowExceptionNow(blad);
    }
    return {};
}

bool TModelLiniiEDI::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (role == Qt::CheckStateRole) {
        FOkno.KliknijWybor(index.row(), value.toInt() == Qt::Checked);
        return true;
    }
    if (role == Qt::EditRole) {
        // A quantity the data does not take raises; the grid's editor shows it and stays.
        FOkno.AkceptujIlosc(index.row(), value.toString());
        return true;
    }
    return false;
}

Qt::ItemFlags TModelLiniiEDI::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!index.isValid())
        return f;
    const int r = index.row();
    // Uses the same conditions as the check state in data(), so a box can be clicked only where
    // the line may be chosen.
    if (index.column() == PierwszaWidoczna() && r < int(FOkno.Linie.size()) && FOkno.Stany.CzyWybieralna(r))
        f |= Qt::ItemIsUserCheckable;
    if (FOkno.CzyEdytowalna(r, NazwaSekcji(index.column())))
        f |= Qt::ItemIsEditable;
    return f;
}

void TModelLiniiEDI::UstawLiczbeWierszy(int wiersze)
{
    beginResetModel();
    // A negative count becomes 0. The reset invalidates all the indexes views hold, so the Odswiez
    // methods are the lighter way when only contents change.
    FWiersze = std::max(0, wiersze);
    endResetModel();
}

void TModelLiniiEDI::OdswiezWiersz(int wiersz)
{
    // A row out of range is ignored, and without columns there is no valid index to report.
    if (wiersz >= 0 && wiersz < FWiersze && columnCount() > 0)
        emit dataChanged(index(wiersz, 0), index(wiersz, columnCount() - 1));
}

void TModelLiniiEDI::OdswiezKolumne(int kolumna)
{
    if (kolumna >= 0 && kolumna < columnCount() && FWiersze > 0)
        emit dataChanged(index(0, kolumna), index(FWiersze - 1, kolumna));
}

void TModelLiniiEDI::OdswiezWszystko()
{
    if (FWiersze > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(FWiersze - 1, columnCount() - 1));
}

// The header is the QObject parent and so deletes this proxy. Its model must already be set, as it
// is taken over as the source here.
TTytulyLiniiEDI::TTytulyLiniiEDI(TMHeader* header, TFmQORPorownanieEDI& okno)
    : QIdentityProxyModel(header), FHeader(header), FOkno(okno)
{
    setSourceModel(header->model());
}

QVariant TTytulyLiniiEDI::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DecorationRole && orientation == Qt::Horizontal)
        if (const TMSection* s = FHeader->GetSections().GetItem(section)) {
            // A null picture falls through to the source model, so sections without one keep their
            // usual decoration.
            const QPixmap obraz = FOkno.PodajObrazSekcji(s->GetName());
            if (!obraz.isNull())
                return obraz;
        }
    return QIdentityProxyModel::headerData(section, orientation, role);
}

void TRysowanieLiniiEDI::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    painter->save();
    const QRect r = option.rect;
    // With an odd height the lower line takes the extra pixel: 41 splits into 20 and 21.
    const int polowa = r.height() / 2;
    int lewy = r.left() + 2;
    // Both backgrounds are filled before anything else, because the picture and the box span the
    // two halves and a later fill would cover part of them.
    for (int linia = 0; linia < 2; ++linia) {
        const QRect obszar(r.left(), r.top() + linia * polowa, r.width(), linia == 0 ? polowa : r.height() - polowa);
        const QVariant tlo = index.data(TModelLiniiEDI::RolaTla + linia);
        if (tlo.isValid())
            painter->fillRect(obszar, tlo.value<QColor>());
    }
    // The row's picture stands first, over both text lines.
    const QPixmap obraz = index.data(Qt::DecorationRole).value<QPixmap>();
    if (!obraz.isNull()) {
        painter->drawPixmap(lewy, r.top() + (r.height() - obraz.height()) / 2, obraz);
        lewy += obraz.width() + 2;
    }
    // Cells without a check state draw no box, and their text starts further left.
    const QVariant stan = index.data(Qt::CheckStateRole);
    if (stan.isValid()) {
        QStyleOptionButton pole;
        pole.rect = QRect(lewy, r.top() + (r.height() - 14) / 2, 14, 14);
        pole.state = (stan.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off) |
                     ((index.flags() & Qt::ItemIsUserCheckable) ? QStyle::State_Enabled : QStyle::State_None);
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &pole, painter);
        // 14 pixels of box and 4 of gap.
        lewy += 18;
    }
    for (int linia = 0; linia < 2; ++linia) {
        QRect obszar(r.left(), r.top() + linia * polowa, r.width(), linia == 0 ? polowa : r.height() - polowa);
        const QVariant kolor = index.data(TModelLiniiEDI::RolaKoloru + linia);
        painter->setPen(kolor.isValid() ? kolor.value<QColor>() : option.palette.color(QPalette::Text));
        // Both text lines start right of the picture and the box, and the cut-off below is
        // measured against this reduced width.
        obszar.setLeft(lewy);
        obszar.setRight(r.right() - 2);
        const auto wyrownanie = Qt::Alignment(index.data(TModelLiniiEDI::RolaWyrownania + linia).toInt());
        const QString tekst = index.data(TModelLiniiEDI::RolaTekstu + linia).toString();
        painter->drawText(obszar, int(wyrownanie | Qt::AlignVCenter),
                          option.fontMetrics.elidedText(tekst, Qt::ElideRight, obszar.width()));
    }
    // The grid lines come last, over the backgrounds, on the bottom and right edges only, so
    // neighbouring cells do not double them.
    painter->setPen(QColor(0xC0, 0xC0, 0xC0));
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->restore();
}
