/*
 * Presents the assortment tree panel to a view as a flat table. The panel keeps the nodes, texts,
 * colours and ticks, and the model holds only a row count, asking the panel by row number for the
 * rest. Przebuduj must follow a change in the number of rows, while Odswiez is enough when only
 * their content changed. Ticks set in the view go back to the panel through setData.
 */
#include "goods/ui/ModelDrzewkaAsortymentow.h"

#include "goods/QORAsTreeNode.h"
#include "goods/ui/FmQORDrzewkoAsortymentow.h"
#include "platform/korvel/ui/MHeader.h"

#include <QColor>
#include <QStringList>
#include <QTableView>

TModelDrzewkaAsortymentow::TModelDrzewkaAsortymentow(TFmQORDrzewkoAsortymentow& panel, TMHeader* naglowek)
    : TMColumnModel(&panel, naglowek), FPanel(panel)
{
}

int TModelDrzewkaAsortymentow::rowCount(const QModelIndex& rodzic) const
{
    return rodzic.isValid() ? 0 : FWiersze;
}

int TModelDrzewkaAsortymentow::columnCount(const QModelIndex& rodzic) const
{
    return rodzic.isValid() ? 0 : FHeader->GetSections().GetCount();
}

bool TModelDrzewkaAsortymentow::CzyKolumnaNazwy(int kolumna) const
{
    // The name column is whichever section is visible first, so it moves when the header is
    // rearranged. The first test keeps a negative column from matching a negative answer.
    return kolumna >= 0 && kolumna == FHeader->GetVisibleSection(0);
}

QString TModelDrzewkaAsortymentow::NazwaKolumny(int kolumna) const
{
    const TMSection* s = FHeader->GetSections().GetItem(kolumna);
    return s != nullptr && s->GetVisible() ? s->GetName() : QString();
}

QVariant TModelDrzewkaAsortymentow::data(const QModelIndex& indeks, int rola) const
{
    if (!indeks.isValid() || indeks.row() >= FWiersze)
        return {};
    const int w = indeks.row();
    const int k = indeks.column();
    switch (rola) {
    case Qt::DisplayRole:
        return FPanel.PodajTekst(NazwaKolumny(k), w);
    case Qt::TextAlignmentRole: {
        const TMSection* s = FHeader->GetSections().GetItem(k);
        // Only the horizontal part of the section's alignment is used: AlignRight | AlignTop
        // becomes AlignRight | AlignVCenter.
        return s != nullptr ? QVariant(int((s->GetAlignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter))
                            : QVariant();
    }
    case Qt::ForegroundRole:
    case Qt::BackgroundRole: {
        QColor tlo;
        QColor tekst;
        // One call gives both colours. An invalid one is returned as an empty value, which leaves
        // the view's default in place.
        FPanel.PodajKolory(w, w == FPanel.PodajBiezacyWiersz(), tlo, tekst);
        const QColor& kolor = rola == Qt::BackgroundRole ? tlo : tekst;
        return kolor.isValid() ? QVariant(kolor) : QVariant();
    }
    case Qt::DecorationRole: {
        if (!CzyKolumnaNazwy(k) || !OnGetPicture)
            return {};
        const QString nazwa = FPanel.PodajObrazek(w);
        if (nazwa.isEmpty())
            return {};
        const QPixmap obraz = ZlozObrazkiWiersza({nazwa, QString()}, OnGetPicture);
        return obraz.isNull() ? QVariant() : QVariant(obraz);
    }
    case Qt::CheckStateRole: {
        const TQORAsTreeNode* wezel = FPanel.PodajWezel(w);
        // A box appears only in the name column, on a row with a node, and while the panel has a
        // set of ticked items. A state that is neither ticked nor unticked shows as partial.
        if (!CzyKolumnaNazwy(k) || wezel == nullptr || FPanel.PodajZaznaczone() == nullptr)
            return {};
        if (wezel->StanZaznaczenia == TQORAsTreeNode::StanZaznaczony)
            return int(Qt::Checked);
        if (wezel->StanZaznaczenia == TQORAsTreeNode::StanNiezaznaczony)
            return int(Qt::Unchecked);
        return int(Qt::PartiallyChecked);
    }
    case RolaPoziomu:
        return CzyKolumnaNazwy(k) ? QVariant(FPanel.PodajPoziom(w)) : QVariant();
    case RolaRozwijalny:
    case RolaRozwiniety: {
        const TQORAsTreeNode* wezel = FPanel.PodajWezel(w);
        if (!CzyKolumnaNazwy(k) || wezel == nullptr)
            return {};
        const bool rozwijalny =
            wezel->Rodzaj == TQORAsTreeNode::Korzen || wezel->Rodzaj == TQORAsTreeNode::Galaz;
        // A node that is neither root nor branch reports false for both roles, even if its
        // Rozwiniety is set.
        return rola == RolaRozwijalny ? rozwijalny : rozwijalny && wezel->Rozwiniety;
    }
    default:
        return {};
    }
}

bool TModelDrzewkaAsortymentow::setData(const QModelIndex& indeks, const QVariant& wartosc, int rola)
{
    // The flags decide, so a read-only panel refuses the change. Any value but Checked,
    // PartiallyChecked included, is passed on as unticked.
    if (rola != Qt::CheckStateRole || !indeks.isValid() || !(flags(indeks) & Qt::ItemIsUserCheckable))
        return false;
    FPanel.GrAsortymentyButtonClick(indeks.column(),
                                    wartosc.toInt() == int(Qt::Checked) ? TQORAsTreeNode::StanZaznaczony
                                                                        : TQORAsTreeNode::StanNiezaznaczony,
                                    indeks.row());
    return true;
}

Qt::ItemFlags TModelDrzewkaAsortymentow::flags(const QModelIndex& indeks) const
{
    if (!indeks.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (CzyKolumnaNazwy(indeks.column()) && FPanel.PodajWezel(indeks.row()) != nullptr &&
        FPanel.PodajZaznaczone() != nullptr && !FPanel.CzyTylkoDoOdczytu())
        f |= Qt::ItemIsUserCheckable;
    return f;
}

void TModelDrzewkaAsortymentow::Przebuduj()
{
    beginResetModel();
    // The count must change between the two reset calls, so views drop their old indexes. A
    // blocked panel shows no rows.
    FWiersze = FPanel.CzyZablokowany() ? 0 : FPanel.PodajLiczbeWierszy();
    endResetModel();
}

void TModelDrzewkaAsortymentow::Odswiez()
{
    // With no rows or no columns the last index would be invalid, so nothing is emitted.
    if (FWiersze > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(FWiersze - 1, columnCount() - 1));
}
