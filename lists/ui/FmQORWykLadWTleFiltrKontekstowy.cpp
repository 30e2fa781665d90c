/*
 * Edits a text filter in two rows: the searched text above, the columns to search below. Typed
 * text reaches the filter through AkceptujKontrolke, whereas the columns field is read-only and
 * changes through the chooser, which writes straight into the filter's column set.
 * DostosujKontrolke refreshes both fields from the filter.
 */
#include "lists/ui/FmQORWykLadWTleFiltrKontekstowy.h"

#include "framework/QORListaWartosciDoWyboru.h"
#include "lists/QORWykLadWTle_FiltrKontekstowy.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORPolaFiltrowane.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

// The base's FFiltr is private and of the general type; this class keeps its own reference to the
// same filter under the same name to reach the text and the columns.
TFmQORWykLadWTleFiltrKontekstowy::TFmQORWykLadWTleFiltrKontekstowy(TFmQORWykLadWTleFiltry& menedzer,
                                                                   TQORWykLadWTle_FiltrKontekstowy& filtr)
    : TFmQORWykLadWTleFiltr(menedzer, filtr), FFiltr(filtr)
{
    EdTekst = new QLineEdit(this);
    EdTekst->setObjectName(QStringLiteral("EdTekst"));
    EdTekst->setMaxLength(TQORFiltrowanieTekstu::NajdluzszaSekwencja);
    EdTekst->setGeometry(83, 4, 171, 24);
    PowiazZmiane(EdTekst);
    LblKolumny = new QLabel(QStringLiteral("w kolumnach:"), this);
    LblKolumny->setObjectName(QStringLiteral("LblKolumny"));
    LblKolumny->adjustSize();
    LblKolumny->move(24, 32);
    EdKolumny = new QLineEdit(this);
    EdKolumny->setObjectName(QStringLiteral("EdKolumny"));
    EdKolumny->setReadOnly(true);
    EdKolumny->setGeometry(83, 28, 141, 24);
    SbKolumny = Przycisk("SbKolumny", QStringLiteral("…"), [this] { SbKolumnyClick(); });
    SbKolumny->setToolTip(QStringLiteral("Wybierz kolumny do przeszukiwania"));
    SbKolumny->move(230, 29);
    setTabOrder(EdTekst, EdKolumny);
    setTabOrder(EdKolumny, CbSkrot);
}

QString TFmQORWykLadWTleFiltrKontekstowy::TekstKolumn(const TQORPolaFiltrowane& pola)
{
    const int n = pola.GetIleWybranych();
    // Two chosen columns give "<2> " and their descriptions. The descriptions are appended after
    // arg has run, so a percent sign in them is left alone.
    return n > 0 ? QStringLiteral("<%1> ").arg(n) + pola.SpiszWybraneOpisy()
                 : QStringLiteral("<nie wybrano>");
}

bool TFmQORWykLadWTleFiltrKontekstowy::WybierzKolumny(TQORPolaFiltrowane& pola)
{
    TQORListaWartosciDoWyboru lista;
    // Each column goes in with its index as the value, so the ticks can be copied back by the same
    // index. Nothing is written to pola until the choice is accepted, so cancelling leaves it as
    // it was.
    for (int i = 0; i < pola.GetIleDostepnych(); ++i)
        lista.Dodaj(i, pola.GetOpis(i), pola.GetWybrane(i));
    lista.KluczRejestru = QStringLiteral("KolumnyWyszukiwaniaKontekstowego");
    lista.Tytul = QStringLiteral("Wybierz przeszukiwane kolumny");
    lista.TytulKolumny = QStringLiteral("Kolumny");
    if (!lista.Wybierz())
        return false;
    for (int i = 0; i < pola.GetIleDostepnych(); ++i)
        pola.SetWybrane(i, lista.CzyWybrana(i));
    return true;
}

void TFmQORWykLadWTleFiltrKontekstowy::SbKolumnyClick()
{
    PokazKontrolke(EdKolumny);
    if (WybierzKolumny(FFiltr.PodajPola()))
        DostosujKontrolke(EdKolumny);
}

// Both rows share one value column, so the wider caption decides: 84 against 99 gives 99.
int TFmQORWykLadWTleFiltrKontekstowy::PodajSzerokoscOpisu()
{
    return std::max(TFmQORWykLadWTleFiltr::PodajSzerokoscOpisu(), TQORBazaDanych::SkalujOdleglosc(16) +
                                                                      LblKolumny->width() +
                                                                      TQORBazaDanych::SkalujOdleglosc(8));
}

void TFmQORWykLadWTleFiltrKontekstowy::PokazOpis()
{
    TFmQORWykLadWTleFiltr::PokazOpis();
    UstawDwaWiersze();
    DostosujWszystkieKontrolki();
}

void TFmQORWykLadWTleFiltrKontekstowy::UlozKontrolki(int d, int w)
{
    TFmQORWykLadWTleFiltr::UlozKontrolki(d, w);
    EdTekst->setGeometry(d, EdTekst->y(), w, EdTekst->height());
    UlozKolumny(LblKolumny, EdKolumny, SbKolumny, d, w);
}

void TFmQORWykLadWTleFiltrKontekstowy::UstawFokus(bool zGory, bool otworz, int)
{
    // Coming from above or asking to open lands in the text, anything else in the shortcut combo,
    // which is last in the tab order. The cast gives both branches one pointer type.
    PokazKontrolke(zGory || otworz ? static_cast<QWidget*>(EdTekst) : CbSkrot);
}

bool TFmQORWykLadWTleFiltrKontekstowy::CzyMaFokus()
{
    QWidget* k = PodajAktywnaKontrolke();
    // EdKolumny counts too, so a click on the panel does not pull the focus away from it.
    return k == EdTekst || k == EdKolumny || k == CbSkrot;
}

void TFmQORWykLadWTleFiltrKontekstowy::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdTekst)
        FFiltr.UstawTekst(0, EdTekst->text(), true);
    TFmQORWykLadWTleFiltr::AkceptujKontrolke(kontrolka);
}

void TFmQORWykLadWTleFiltrKontekstowy::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdTekst)
        EdTekst->setText(FFiltr.PodajTekstFiltra());
    else if (kontrolka == EdKolumny)
        EdKolumny->setText(TekstKolumn(FFiltr.PodajPola()));
    TFmQORWykLadWTleFiltr::DostosujKontrolke(kontrolka);
}

void TFmQORWykLadWTleFiltrKontekstowy::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == EdKolumny) {
        // Enter opens the chooser instead of moving on; the return keeps the base from handling
        // the same key as well.
        przejdzDalej = false;
        KliknijPrzycisk(SbKolumny);
        return;
    }
    TFmQORWykLadWTleFiltr::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}
