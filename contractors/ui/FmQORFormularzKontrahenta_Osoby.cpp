#include "contractors/ui/FmQORFormularzKontrahenta.h"

#include "contractors/DmQORKontrahent.h"
#include "contractors/ui/FmQORFormularzKontrahentaTeksty.h"
#include "contractors/ui/KolorZaznaczonegoWiersza.h"
#include "platform/korvel/ui/OpuszczenieEdytora.h"

#include <QAbstractItemDelegate>
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMetaObject>
#include <QPalette>
#include <QTableView>

namespace FmQORFormularzKontrahenta_Osoby_detail
{

// The most characters the card keeps of a person's name.
constexpr int DlugoscNazwiska = 60;

// The placeholder's colour on the selection, and an editor that takes no more of a name than the card keeps.
class TEdytorOsob : public TKolorZaznaczonegoWiersza
{
public:
    using TKolorZaznaczonegoWiersza::TKolorZaznaczonegoWiersza;

    QWidget* createEditor(QWidget* rodzic, const QStyleOptionViewItem& opcje,
                          const QModelIndex& indeks) const override
    {
        QWidget* edytor = TKolorZaznaczonegoWiersza::createEditor(rodzic, opcje, indeks);
        if (auto* pole = qobject_cast<QLineEdit*>(edytor))
            pole->setMaxLength(DlugoscNazwiska);
        return edytor;
    }
};

// The persons' grid as a model: every cell asks the window, every typed name goes to the window.
class TModelOsob : public QAbstractTableModel
{
public:
    TModelOsob(QObject* rodzic, TFmQORFormularzKontrahenta& okno) : QAbstractTableModel(rodzic), Okno(okno) {}

    // The rows the grid has been told of; Odswiez brings them to the record's persons and the adding row.
    int rowCount(const QModelIndex& rodzic) const override { return rodzic.isValid() ? 0 : Wiersze; }
    int columnCount(const QModelIndex& rodzic) const override { return rodzic.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex& indeks, int rola) const override
    {
        const int wiersz = indeks.row();
        const bool nowy = wiersz == Okno.PodajKontrahenta()->PodajLiczbeOsobKontaktowych();
        switch (rola) {
        case Qt::DisplayRole:
            return Okno.GrOsobyGetText(indeks.column(), wiersz);
        case Qt::EditRole:
            return Okno.GrOsobyGetEditText(indeks.column(), wiersz);
        case Qt::TextAlignmentRole:
            return nowy ? QVariant(Qt::AlignCenter) : QVariant();
        case Qt::ForegroundRole:
            if (nowy && Okno.CzyMoznaModyfikowac())
                return QColor(0, 128, 0);
            return Okno.CzyMoznaModyfikowac() ? QVariant() : QVariant(QPalette().color(QPalette::Disabled, QPalette::Text));
        default:
            return {};
        }
    }
    bool setData(const QModelIndex& indeks, const QVariant& wartosc, int rola) override
    {
        if (rola != Qt::EditRole)
            return false;
        // The rows change only after the editor that sent the name has closed.
        Zatwierdzanie = true;
        try {
            Okno.GrOsobyAcceptText(indeks.column(), indeks.row(), wartosc.toString());
        } catch (...) {
            Zatwierdzanie = false;
            throw;
        }
        Zatwierdzanie = false;
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& indeks) const override
    {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (Okno.GrOsobyGetEditStyle(indeks.column(), indeks.row()))
            f |= Qt::ItemIsEditable;
        return f;
    }
    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola) const override
    {
        if (kierunek != Qt::Horizontal || sekcja != 0)
            return {};
        if (rola == Qt::DisplayRole)
            return TekstKontrahenta("HdOsobySections1Title", "Osoby uprawnione do odbioru faktur:");
        if (rola == Qt::TextAlignmentRole)
            return QVariant(int(Qt::AlignCenter | Qt::TextWordWrap));
        return {};
    }
    // Rows are added or dropped at the end and the rest shown again: the cursor, the focus and an open editor
    // stay where they are, so a Tab from a name typed on the adding row goes on to the new adding row.
    void Odswiez()
    {
        const int wiersze =
            Okno.PodajKontrahenta()->PodajLiczbeOsobKontaktowych() + (Okno.CzyMoznaModyfikowac() ? 1 : 0);
        // A dropped row takes its editor with it: only once the editor that sent the name has closed.
        if (wiersze < Wiersze && Zatwierdzanie) {
            QMetaObject::invokeMethod(this, [this] { Odswiez(); }, Qt::QueuedConnection);
            return;
        }
        if (wiersze > Wiersze) {
            beginInsertRows({}, Wiersze, wiersze - 1);
            Wiersze = wiersze;
            endInsertRows();
        } else if (wiersze < Wiersze) {
            beginRemoveRows({}, wiersze, Wiersze - 1);
            Wiersze = wiersze;
            endRemoveRows();
        }
        if (Wiersze > 0)
            emit dataChanged(index(0, 0), index(Wiersze - 1, 0));
    }

private:
    TFmQORFormularzKontrahenta& Okno;
    bool Zatwierdzanie = false;
    int Wiersze = 0;
};

} // namespace FmQORFormularzKontrahenta_Osoby_detail

void TFmQORFormularzKontrahenta::RejestrujOsoby()
{
    using FmQORFormularzKontrahenta_Osoby_detail::TModelOsob;
    auto* model = new TModelOsob(GrOsoby, *this);
    GrOsoby->setModel(model);
    // The placeholder row stays green on the selection too, in a lighter shade that reads on the highlight.
    GrOsoby->setItemDelegate(new FmQORFormularzKontrahenta_Osoby_detail::TEdytorOsob(
        GrOsoby, QColor(0, 255, 0), [this](int wiersz) {
            return CzyMoznaModyfikowac() && wiersz == Kontrahent->PodajLiczbeOsobKontaktowych();
        }));
    Rejestruj(GrOsoby, [this, model] {
        const bool moze = CzyMoznaModyfikowac();
        GrOsoby->setEditTriggers(moze ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                            QAbstractItemView::AnyKeyPressed
                                      : QAbstractItemView::NoEditTriggers);
        model->Odswiez();
    });
}

void TFmQORFormularzKontrahenta::ZatwierdzEdycjeOsoby()
{
    for (QWidget* edytor : GrOsoby->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (edytor->isVisible()) {
            QMetaObject::invokeMethod(GrOsoby, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, edytor));
            QMetaObject::invokeMethod(GrOsoby, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, edytor),
                                      Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
        }
}

void TFmQORFormularzKontrahenta::PrzejdzDoNastepnejOsoby()
{
    // The grid has one column: the next cell is the name below.
    const int wiersz = GrOsoby->currentIndex().row();
    ZatwierdzEdycjeOsoby();
    KrokEnter(*GrOsoby, [this, wiersz] {
        if (wiersz >= 0 && wiersz + 1 < GrOsoby->model()->rowCount())
            GrOsoby->setCurrentIndex(GrOsoby->model()->index(wiersz + 1, 0));
    });
}

QString TFmQORFormularzKontrahenta::GrOsobyGetText(int kolumna, int wiersz) const
{
    const int liczba = Kontrahent->PodajLiczbeOsobKontaktowych();
    if (kolumna != 0 || wiersz < 0 || wiersz > liczba)
        return QString();
    return wiersz == liczba ? TekstKontrahenta("Txt", "<nowa osoba>") : Kontrahent->PodajOsobeKontaktowa(wiersz);
}

QString TFmQORFormularzKontrahenta::GrOsobyGetEditText(int kolumna, int wiersz) const
{
    if (kolumna != 0 || wiersz < 0 || wiersz >= Kontrahent->PodajLiczbeOsobKontaktowych())
        return QString();
    return Kontrahent->PodajOsobeKontaktowa(wiersz);
}

bool TFmQORFormularzKontrahenta::GrOsobyGetEditStyle(int kolumna, int wiersz) const
{
    return CzyMoznaModyfikowac() && kolumna == 0 && wiersz >= 0 &&
           wiersz <= Kontrahent->PodajLiczbeOsobKontaktowych();
}

void TFmQORFormularzKontrahenta::GrOsobyAcceptText(int kolumna, int wiersz, const QString& tekst)
{
    const int liczba = Kontrahent->PodajLiczbeOsobKontaktowych();
    if (!CzyMoznaModyfikowac() || kolumna != 0 || wiersz < 0 || wiersz > liczba)
        return;
    QString nazwisko = tekst.trimmed();
    if (nazwisko.size() > FmQORFormularzKontrahenta_Osoby_detail::DlugoscNazwiska)
        nazwisko = nazwisko.left(FmQORFormularzKontrahenta_Osoby_detail::DlugoscNazwiska).trimmed();
    const auto pokaz = [this] {
        Pokaz(GrOsoby);
        UstawStanKontrolek();
    };
    if (nazwisko.isEmpty()) {
        if (wiersz == liczba)
            return;
        Kontrahent->UsunOsobeKontaktowa(wiersz);
        pokaz();
        ZlecZaznaczenieOsoby(wiersz);
        return;
    }
    if (wiersz == liczba) {
        Kontrahent->DodajOsobeKontaktowa(nazwisko);
        pokaz();
        ZlecZaznaczenieOsoby(Kontrahent->PodajLiczbeOsobKontaktowych());
        return;
    }
    if (Kontrahent->PodajOsobeKontaktowa(wiersz) == nazwisko)
        return;
    Kontrahent->UsunOsobeKontaktowa(wiersz);
    Kontrahent->DodajOsobeKontaktowa(nazwisko);
    pokaz();
    for (int i = 0; i < Kontrahent->PodajLiczbeOsobKontaktowych(); ++i)
        if (Kontrahent->PodajOsobeKontaktowa(i) == nazwisko) {
            ZlecZaznaczenieOsoby(i);
            break;
        }
}

void TFmQORFormularzKontrahenta::ZlecZaznaczenieOsoby(int wiersz)
{
    // Posted: the grid finishes the edit that changed the list before the selection moves.
    ZaznaczPoKroku(*GrOsoby, [this, wiersz] { ZaznaczOsobe(wiersz); });
}

void TFmQORFormularzKontrahenta::ZaznaczOsobe(int wiersz)
{
    const int ostatni = GrOsoby->model()->rowCount() - 1;
    wiersz = std::min(std::max(wiersz, 0), ostatni);
    if (wiersz >= 0)
        GrOsoby->setCurrentIndex(GrOsoby->model()->index(wiersz, 0));
}
