/*
 * Edits a filter's lower and upper bound in two editors and shows the columns it works on in a
 * read-only edit. A typed bound goes to the filter through UstawTekst, and DostosujKontrolke
 * writes the editors again from what the filter holds, by way of PodajTekstKontrolki. The columns
 * are picked and described by static methods of the context filter's panel, both working on the
 * filter's own PodajPola().
 */
#include "lists/ui/FmQORWykLadWTleFiltrZakres.h"

#include "framework/ui/MEditor.h"
#include "lists/QORWykLadWTle_FiltrZakres.h"
#include "lists/ui/FmQORWykLadWTleFiltrKontekstowy.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

TFmQORWykLadWTleFiltrZakres::TFmQORWykLadWTleFiltrZakres(TFmQORWykLadWTleFiltry& menedzer,
                                                         TQORWykLadWTle_FiltrZakres& filtr)
    : TFmQORWykLadWTleFiltr(menedzer, filtr), FFiltr(filtr)
{
    auto edytor = [this](const char* nazwa, int x) {
        auto* e = new TMEditor(this, QString::fromLatin1(nazwa));
        e->setGeometry(x, 4, 66, 24);
        e->setAlignment(Qt::AlignRight);
        PowiazZmiane(e);
        return e;
    };
    MEdWar1 = edytor("MEdWar1", 87);
    LblDo = new QLabel(QStringLiteral("do"), this);
    LblDo->setObjectName(QStringLiteral("LblDo"));
    LblDo->adjustSize();
    LblDo->move(163, 8);
    MEdWar2 = edytor("MEdWar2", 188);
    LblKolumny = new QLabel(QStringLiteral("w kolumnach:"), this);
    LblKolumny->setObjectName(QStringLiteral("LblKolumny"));
    LblKolumny->adjustSize();
    LblKolumny->move(24, 32);
    EdKolumny = new QLineEdit(this);
    EdKolumny->setObjectName(QStringLiteral("EdKolumny"));
    EdKolumny->setReadOnly(true);
    EdKolumny->setGeometry(87, 28, 137, 24);
    SbKolumny = Przycisk("SbKolumny", QStringLiteral("…"), [this] {
        PokazKontrolke(EdKolumny);
        // The edit is rewritten only when WybierzKolumny returns true; DostosujKontrolke then
        // reads PodajPola() again for the new text.
        if (TFmQORWykLadWTleFiltrKontekstowy::WybierzKolumny(FFiltr.PodajPola()))
            DostosujKontrolke(EdKolumny);
    });
    SbKolumny->setToolTip(QStringLiteral("Wybierz kolumny do przeszukiwania"));
    SbKolumny->move(230, 29);
    setTabOrder(MEdWar1, MEdWar2);
    setTabOrder(MEdWar2, EdKolumny);
    setTabOrder(EdKolumny, CbSkrot);
}

int TFmQORWykLadWTleFiltrZakres::PodajSzerokoscOpisu()
{
    // The second row's label may need more room than the description in the first row, so the
    // wider of the two counts.
    return std::max(TFmQORWykLadWTleFiltr::PodajSzerokoscOpisu(), TQORBazaDanych::SkalujOdleglosc(16) +
                                                                      LblKolumny->width() +
                                                                      TQORBazaDanych::SkalujOdleglosc(8));
}

void TFmQORWykLadWTleFiltrZakres::PokazOpis()
{
    TFmQORWykLadWTleFiltr::PokazOpis();
    UstawDwaWiersze();
    DostosujWszystkieKontrolki();
}

void TFmQORWykLadWTleFiltrZakres::UlozKontrolki(int d, int w)
{
    TFmQORWykLadWTleFiltr::UlozKontrolki(d, w);
    // The "do" stands in the middle of the value column, a label's width clear of either bound's editor.
    const int slowo = LblDo->width();
    // Three label widths are set aside: the word itself and one gap on each side. With w = 200 and
    // slowo = 16 each editor gets (200 - 48) / 2 = 76, the word starts at d + 92 and the second
    // editor at d + 124. In a column narrower than three label widths the editors shrink to 0, not
    // below.
    const int pole = std::max((w - 3 * slowo) / 2, 0);
    MEdWar1->setGeometry(d, MEdWar1->y(), pole, MEdWar1->height());
    LblDo->move(d + (w - slowo) / 2, LblDo->y());
    // Placed from the right edge, so a pixel lost in the halving widens a gap and the editor still
    // ends at d + w.
    MEdWar2->setGeometry(d + w - pole, MEdWar2->y(), pole, MEdWar2->height());
    UlozKolumny(LblKolumny, EdKolumny, SbKolumny, d, w);
}

void TFmQORWykLadWTleFiltrZakres::UstawFokus(bool zGory, bool otworz, int)
{
    // With otworz set, zGory picks the lower or the upper bound; without it, entering from below
    // lands on CbSkrot at the end of the panel.
    if (otworz)
        PokazKontrolke(zGory ? MEdWar1 : MEdWar2);
    else
        PokazKontrolke(zGory ? static_cast<QWidget*>(MEdWar1) : CbSkrot);
}

bool TFmQORWykLadWTleFiltrZakres::CzyMaFokus()
{
    QWidget* k = PodajAktywnaKontrolke();
    return k == MEdWar1 || k == MEdWar2 || k == EdKolumny || k == CbSkrot;
}

void TFmQORWykLadWTleFiltrZakres::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    if (kontrolka == MEdWar1 || kontrolka == MEdWar2) {
        // Each bound may be absent on its own. An absent one gives an empty text, not 0, so an
        // open end can be told from a bound of zero.
        bool jestOd = false, jestDo = false;
        double od = 0, do_ = 0;
        FFiltr.PodajZakres(jestOd, jestDo, od, do_);
        const bool jest = kontrolka == MEdWar1 ? jestOd : jestDo;
        tekst = jest ? TxfTools::ToString(kontrolka == MEdWar1 ? od : do_, 0, 4) : QString();
        return;
    }
    TFmQORWykLadWTleFiltr::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

// In UstawTekst index 0 is the lower bound and 1 the upper. The base call follows for these
// editors as well.
void TFmQORWykLadWTleFiltrZakres::AkceptujKontrolke(QWidget* kontrolka)
{
    // The same rule as a bound typed on the window's button: a text that is no number changes nothing.
    if (kontrolka == MEdWar1 || kontrolka == MEdWar2)
        FFiltr.UstawTekst(kontrolka == MEdWar1 ? 0 : 1, static_cast<TMEditor*>(kontrolka)->text(), true);
    TFmQORWykLadWTleFiltr::AkceptujKontrolke(kontrolka);
}

void TFmQORWykLadWTleFiltrZakres::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == MEdWar1 || kontrolka == MEdWar2) {
        QString tekst;
        PodajTekstKontrolki(tekst, kontrolka, true);
        static_cast<TMEditor*>(kontrolka)->setText(tekst);
    } else if (kontrolka == EdKolumny) {
        EdKolumny->setText(TFmQORWykLadWTleFiltrKontekstowy::TekstKolumn(FFiltr.PodajPola()));
    }
    TFmQORWykLadWTleFiltr::DostosujKontrolke(kontrolka);
}

void TFmQORWykLadWTleFiltrZakres::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // The edit is read-only, so Enter in it opens the column chooser and does not pass the key on.
    if (kontrolka == EdKolumny) {
        przejdzDalej = false;
        KliknijPrzycisk(SbKolumny);
        return;
    }
    TFmQORWykLadWTleFiltr::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}
