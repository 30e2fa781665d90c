/*
 * Carries an HZC entry between forms through the clipboard as text. Copying gathers the purchase
 * and sale sides, offers the parts they can supply and writes the chosen ones. Pasting first reads
 * a header, uses it to work out which parts fit this entry, then applies the chosen parts by
 * number from 0 to 5. That order matters: the type and shop setting put in by earlier parts decide
 * what later steps accept.
 */
#include "pricing/ui/FmQORFormularzHarmWpisu.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/CzesciWpisuHZC.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/SchowekHarmWpisu.h"
#include "pricing/ui/FmQORHarmWpisKopiowanie.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>
#include <QWidget>
#include <exception>

using namespace Qt::StringLiterals;

namespace FmQORFormularzHarmWpisu_Schowek_detail
{

QString T(const char* id, const QString& tekst)
{
    return TMLgTools::GetString(u"QorWyDok_FQorFmHW"_s, QString::fromLatin1(id), tekst);
}

const QString TytulWklejania = u"Wklejanie danych wpisu HZC"_s;

} // namespace FmQORFormularzHarmWpisu_Schowek_detail

namespace fhs = FmQORFormularzHarmWpisu_Schowek_detail;

// The cyclic test comes first, so a cyclic promotion gives 2, not 0.
int TFmQORFormularzHarmWpisu::RodzajDlaCzesciWpisu()
{
    return CzyCykliczny() ? 2 : CzyPromocja() ? 0 : 1;
}

void TFmQORFormularzHarmWpisu::SbKopiujClick()
{
    AkceptujWszystkieKontrolki();
    TWpisDoSchowka w;
    w.Baza = PodajWpis().PodajBazeDanych()->GetNazwaBazy();
    w.Cykliczny = CzyCykliczny();
    PodajZakresCen(&w.Zakup, &w.Sprzedaz);
    // A cyclic entry keeps its prices on the sale side, so the range read from the form is
    // overridden; SprawdzPoprawnosc does the same.
    if (w.Cykliczny) {
        w.Zakup = false;
        w.Sprzedaz = true;
    }
    // Type 5 is the cyclic promotion, the type pasting gives a cyclic entry when Promocja is set;
    // it counts here even if CzyPromocja() says no.
    w.Promocja = CzyPromocja() || PodajWpis().PodajTyp() == 5;
    w.CentralaSieci = Wykazy->CzyCentrala(false);
    w.CentralaNaModemach = Wykazy->CentralaNaModemach;
    w.WpisZakupu = &PodajWpisZakupu();
    w.WpisSprzedazy = &PodajWpisSprzedazy();
    w.Wpis = &PodajWpis();
    const CzesciWpisuHZC dostepne = CzesciDoSkopiowania(w);
    CzesciWpisuHZC wybrane = dostepne;
    if (!WybierzDaneWpisuHZC(wybrane, dostepne, false, RodzajDlaCzesciWpisu()))
        return;
    QGuiApplication::clipboard()->setText(UtworzTekstSchowka(w, wybrane));
}

void TFmQORFormularzHarmWpisu::SbWklejClick()
{
    if (!CzyMoznaZmieniacDane())
        return;
    QString tekst = QGuiApplication::clipboard()->text().trimmed();
    // With CRLF reduced to LF, lines keep no trailing carriage return after the split. An empty
    // clipboard gives an empty list, not a list of one empty line.
    tekst.replace(u"\r\n"_s, u"\n"_s);
    const QStringList linie = tekst.isEmpty() ? QStringList() : tekst.split(u'\n');
    TQORHarmWpisWSchowkuSkrot n;
    if (!OdczytajNaglowekSchowka(n, linie)) {
        TxTools::MsgBox(fhs::T("MFoSbWklejCTxToolsMsgBox", u"Schowek pusty lub zły format danych"_s),
                        fhs::T("MFoSbWklejCTxToolsMsgBox_00001", fhs::TytulWklejania),
                        TxTools::mbOK | TxTools::mbIconWarning);
        return;
    }
    const bool cykliczny = CzyCykliczny();
    const bool centrala = Wykazy->CzyCentrala(false);
    const bool naModemach = Wykazy->CentralaNaModemach;
    const CzesciWpisuHZC dostepne = CzesciDoWklejenia(n, cykliczny, centrala, naModemach);
    CzesciWpisuHZC wybrane = dostepne;
    if (!WybierzDaneWpisuHZC(wybrane, dostepne, true, RodzajDlaCzesciWpisu()))
        return;

    // Once the import is begun it has to be closed, so the catch below stores the exception and
    // ZakonczWczytywanie receives it, or a null pointer when nothing was thrown.
    std::exception_ptr blad;
    RozpocznijImport();
    PanCeny->hide();
    try {
        TDmQORHarmWpis& wpis = PodajWpis();
        TDmQORHarmWpis& zakup = PodajWpisZakupu();
        TDmQORHarmWpis& sprzedaz = PodajWpisSprzedazy();
        if (CzyCzescWpisu(wybrane, 0)) {
            if (cykliczny) {
                wpis.UstawTyp(n.Promocja ? 5 : 4);
            } else {
                // A pasted promotion makes the pair 3 and 1, a plain price change 2 and 0.
                zakup.UstawTyp(n.Promocja ? 3 : 2);
                sprzedaz.UstawTyp(n.Promocja ? 1 : 0);
            }
        }
        if (CzyCzescWpisu(wybrane, 1)) {
            // A date value below 0.1 counts as not given. A cyclic entry whose header lacks CyklOd
            // therefore falls through to the purchase and sale periods, and either of those is
            // skipped if its own start is missing.
            if (cykliczny && n.CyklOd.Value() >= 0.1) {
                sprzedaz.UstawWaznyOd(n.CyklOd.Date());
                sprzedaz.UstawWaznyDo(n.CyklDo.Date());
            } else {
                if (n.ZakOd.Value() >= 0.1) {
                    zakup.UstawWaznyOd(n.ZakOd);
                    zakup.UstawWaznyDo(n.ZakDo);
                }
                if (n.SpOd.Value() >= 0.1) {
                    sprzedaz.UstawWaznyOd(n.SpOd);
                    sprzedaz.UstawWaznyDo(n.SpDo);
                }
            }
        }
        if (CzyCzescWpisu(wybrane, 2)) {
            TDmQORHarmWpis* drugi = DrugiWpis.get();
            if (centrala) {
                if (n.MaNarzucany) {
                    wpis.UstawDlaSklepow(n.Narzucany);
                    if (drugi != nullptr)
                        drugi->UstawDlaSklepow(n.Narzucany);
                }
                // Price blocks are taken over for the non-promotion types 0, 2 and 4. The type is
                // read here because part 0 may have just changed it.
                const int typ = wpis.PodajTyp();
                if (wpis.CzyDlaSklepow() && (typ == 0 || typ == 2 || typ == 4) && n.MaBlokady) {
                    wpis.UstawBlokadyCen(n.Blokady);
                    if (drugi != nullptr)
                        drugi->UstawBlokadyCen(n.Blokady);
                }
            }
            if ((centrala && wpis.CzyDlaSklepow()) || naModemach)
                WklejSklepy(n, zakup, sprzedaz, linie);
        }
        if (CzyCzescWpisu(wybrane, 3) && !cykliczny)
            WklejTowaryZakupu(n, zakup, linie);
        if (CzyCzescWpisu(wybrane, 4))
            WklejTowarySprzedazy(n, sprzedaz, linie);
        if (CzyCzescWpisu(wybrane, 5) && cykliczny)
            WklejCykle(n, sprzedaz, linie);
    } catch (...) {
        blad = std::current_exception();
    }
    ZakonczWczytywanie(blad);
}
