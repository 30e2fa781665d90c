#include "contractors/ui/FmQORWykazKontBankowychKontr.h"

#include "contractors/DmQORKontoBankowe.h"
#include "contractors/DmQORKontoBankoweKontr.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontBankowychKontr.h"
#include "contractors/DmQORWaluta.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QColor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <iterator>

using namespace Qt::StringLiterals;

namespace FmQORWykazKontBankowychKontr_detail
{

const QString TytulUsuwania = u"Konta bankowe"_s;
const QString PytanieUsuwania = u"Czy na pewno chcesz usunąć to konto?"_s;

QString TakNie(bool wartosc)
{
    return wartosc ? u"tak"_s : u"nie"_s;
}

} // namespace FmQORWykazKontBankowychKontr_detail

namespace wkk = FmQORWykazKontBankowychKontr_detail;

TFmQORWykazKontBankowychKontr::TFmQORWykazKontBankowychKontr(QWidget* owner, TDmQORWDWykazy* wykazy,
                                                             TDmQORListaKontBankowychKontr* lista,
                                                             bool edycjaWPamieci)
    : TFmQORWDDlgBase(owner), EdycjaWPamieci(edycjaWPamieci), FWykazy(wykazy), FLista(lista)
{
    setObjectName(u"FmQORWykazKontBankowychKontr"_s);
    setWindowTitle(u"Konta bankowe"_s);
    auto* panel = new QWidget(PodajObszar());
    panel->setObjectName(u"PanFiltry"_s);
    auto* ukladFiltru = new QHBoxLayout(panel);
    ukladFiltru->setContentsMargins(4, 4, 4, 4);
    auto* etykieta = new QLabel(u"Kontrahent:"_s, panel);
    etykieta->setObjectName(u"LblFiltrKontrahent2"_s);
    EdFiltrKontrahent = new QLineEdit(panel);
    EdFiltrKontrahent->setObjectName(u"EdFiltrKontrahent"_s);
    EdFiltrKontrahent->setReadOnly(true);
    EdFiltrKontrahent->setFocusPolicy(Qt::NoFocus);
    ukladFiltru->addWidget(etykieta);
    ukladFiltru->addWidget(EdFiltrKontrahent, 1);
    GrDane = new QTableWidget(PodajObszar());
    GrDane->setObjectName(u"GrDane"_s);
    GrDane->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrDane->setSelectionMode(QAbstractItemView::SingleSelection);
    GrDane->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrDane->verticalHeader()->hide();
    const struct {
        const char* Tytul;
        int Szerokosc;
    } kolumny[] = {
        {"Id", 50},  {"Nr konta", 300},          {"Opis", 200},  {"Wykaz VAT", 90}, {"Domyślne", 85},
        {"Typ", 80}, {"Nazwa kontrahenta", 200}, {"Waluta", 50}, {"Bank", 100}};
    GrDane->setColumnCount(int(std::size(kolumny)));
    for (int i = 0; i < int(std::size(kolumny)); ++i) {
        GrDane->setHorizontalHeaderItem(i, new QTableWidgetItem(QString::fromUtf8(kolumny[i].Tytul)));
        GrDane->setColumnWidth(i, kolumny[i].Szerokosc);
    }
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(panel);
    uklad->addWidget(GrDane);
    StatBar->AddButton(u"OK"_s, u"OK"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Anuluj"_s, QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(u"Ins"_s, u"Dodaj"_s, QKeySequence(Qt::Key_Insert));
    StatBar->AddButton(u"Del"_s, u"Usuń"_s, QKeySequence(Qt::Key_Delete));
    StatBar->AddButton(u"Szczegoly"_s, u"Szczegóły"_s, QKeySequence(Qt::Key_F7));
    connect(GrDane, &QTableWidget::itemSelectionChanged, this, [this] { UstawStanKontrolek(); });
    PodajObszar()->setMinimumSize(900, 240);
    Odswiez();
}

int TFmQORWykazKontBankowychKontr::PodajBiezacyWiersz() const
{
    return GrDane->currentRow();
}

void TFmQORWykazKontBankowychKontr::UstawBiezacyWiersz(int wiersz)
{
    GrDane->setCurrentCell(wiersz, 0);
    UstawStanKontrolek();
}

QColor TFmQORWykazKontBankowychKontr::KolorWiersza(int wiersz) const
{
    const TKontoBankoweKontr& k = FLista->Wiersze().at(wiersz);
    if (k.KBKId < 0)
        return QColor(0xE0, 0xFF, 0xE0);
    if (!k.Aktywne && k.AktywneZapisane)
        return QColor(0xF7, 0xD7, 0xD7);
    if (k.Aktywne && !k.AktywneZapisane)
        return QColor(0xFF, 0xE0, 0xFA);
    return QColor();
}

void TFmQORWykazKontBankowychKontr::Odswiez()
{
    const int biezacy = GrDane->currentRow();
    const QList<TKontoBankoweKontr>& wiersze = FLista->Wiersze();
    GrDane->setRowCount(int(wiersze.size()));
    QString kontrahent;
    if (FLista->PodajKontrId() >= 0) {
        // A contractor that cannot be loaded any more is shown as unknown rather than stopping the list.
        auto rekord = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, FWykazy);
        try {
            rekord->Wczytaj(FLista->PodajKontrId());
            kontrahent = rekord->PodajNazwa();
        } catch (const std::exception&) {
            kontrahent = u"???"_s;
        }
    }
    EdFiltrKontrahent->setText(kontrahent);
    for (int w = 0; w < wiersze.size(); ++w) {
        const TKontoBankoweKontr& k = wiersze[w];
        QString waluta;
        if (k.WalId >= 0) {
            auto rekord = TDmQORWDBase::Utworz<TDmQORWaluta>(nullptr, FWykazy);
            rekord->Wczytaj(k.WalId);
            waluta = rekord->PodajKod();
        }
        const QString teksty[] = {k.KBKId < 0 ? QString() : QString::number(k.KBKId),
                                  k.Numer,
                                  k.Nazwa,
                                  wkk::TakNie(k.WykazVat),
                                  wkk::TakNie(k.Domyslne),
                                  k.Typ == 0 || k.Typ == 1 ? TDmQORKontoBankowe::PodajNazweTypu(k.Typ)
                                                           : QString(),
                                  kontrahent,
                                  waluta,
                                  k.NazwaBanku};
        const QColor kolor = KolorWiersza(w);
        for (int c = 0; c < int(std::size(teksty)); ++c) {
            auto* komorka = new QTableWidgetItem(teksty[c]);
            if (kolor.isValid())
                komorka->setBackground(kolor);
            GrDane->setItem(w, c, komorka);
        }
    }
    setWindowTitle(u"Konta bankowe / znaleziono: "_s + QString::number(wiersze.size()));
    if (!wiersze.isEmpty())
        GrDane->setCurrentCell(std::clamp(biezacy, 0, int(wiersze.size()) - 1), 0);
    UstawStanKontrolek();
}

void TFmQORWykazKontBankowychKontr::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
    const int w = PodajBiezacyWiersz();
    const bool jest = w >= 0 && w < FLista->Wiersze().size();
    const bool aktywne = jest && FLista->Wiersze().at(w).Aktywne;
    if (TMStatusButton* p = bar->FindButton(u"Ins"_s)) {
        p->SetVisible(EdycjaWPamieci);
        p->SetEnabled(EdycjaWPamieci);
    }
    if (TMStatusButton* p = bar->FindButton(u"Del"_s)) {
        p->SetVisible(EdycjaWPamieci);
        p->SetEnabled(EdycjaWPamieci && jest);
        p->SetText(jest && !aktywne ? u"Przywróć"_s : u"Usuń"_s);
    }
    if (TMStatusButton* p = bar->FindButton(u"Szczegoly"_s))
        p->SetEnabled(jest);
}

bool TFmQORWykazKontBankowychKontr::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                   bool akcjaDozwolona)
{
    if (std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    const int w = PodajBiezacyWiersz();
    const bool jest = w >= 0 && w < FLista->Wiersze().size();
    if (przycisk->HasName(u"Ins"_s) && EdycjaWPamieci) {
        if (akcjaDozwolona)
            DodajKontoWPamieci();
        return true;
    }
    if (przycisk->HasName(u"Del"_s) && EdycjaWPamieci && jest) {
        if (akcjaDozwolona)
            FLista->Wiersze().at(w).Aktywne ? UsunKontoWPamieci() : PrzywrocKontoWPamieci();
        return true;
    }
    if (przycisk->HasName(u"Szczegoly"_s) && jest) {
        if (akcjaDozwolona)
            PokazSzczegolyKonta();
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

void TFmQORWykazKontBankowychKontr::DodajKontoWPamieci()
{
    auto konto = FLista->UtworzKonto(-1);
    if (!konto->EdytujBezZapisu())
        return;
    const int w = FLista->PrzepiszKonto(-1, *konto);
    Odswiez();
    UstawBiezacyWiersz(w);
}

void TFmQORWykazKontBankowychKontr::PokazSzczegolyKonta()
{
    const int w = PodajBiezacyWiersz();
    // The row keeps its values until OK: a cancelled edit leaves it, its link included, as it was.
    auto konto = FLista->UtworzKonto(w);
    konto->Edytowalne = EdycjaWPamieci;
    if (konto->EdytujBezZapisu() && EdycjaWPamieci) {
        FLista->PrzepiszKonto(w, *konto);
        Odswiez();
    }
}

void TFmQORWykazKontBankowychKontr::UsunKontoWPamieci()
{
    const int w = PodajBiezacyWiersz();
    if (TxTools::MsgBox(wkk::PytanieUsuwania, wkk::TytulUsuwania, 292) != 6)
        return;
    TKontoBankoweKontr& k = FLista->Wiersze()[w];
    if (k.Domyslne) {
        TxTools::MsgBox(u"Nie można usunąć konta ponieważ jest ustawione jako domyślne.\n"
                        "Aby usunąć to konto należy ustawić inne jako domyślne."_s,
                        u"Konto domyślne"_s, 48);
        return;
    }
    if (k.KBKId < 0) {
        if (FLista->OnUsunieciuKonta)
            FLista->OnUsunieciuKonta(true, k.Numer);
        FLista->Wiersze().removeAt(w);
    } else {
        if (TxTools::MsgBox(
                u"Usunięcie przypisanego konta bankowego do kontrahenta spowoduje również usunięcie "
                "wpisu w kontrahencie.\r\n\r\n"_s +
                    wkk::PytanieUsuwania,
                wkk::TytulUsuwania, 292) != 6)
            return;
        if (FLista->OnUsunieciuKonta)
            FLista->OnUsunieciuKonta(true, k.Numer);
        k.Aktywne = false;
        k.Zmienione = true;
    }
    Odswiez();
}

void TFmQORWykazKontBankowychKontr::PrzywrocKontoWPamieci()
{
    TKontoBankoweKontr& k = FLista->Wiersze()[PodajBiezacyWiersz()];
    k.Aktywne = true;
    k.Zmienione = true;
    Odswiez();
}
