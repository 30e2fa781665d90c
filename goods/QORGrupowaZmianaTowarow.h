#pragma once

#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>
#include <QVariantList>
#include <functional>

class TDmQORWDWykazy;
class TPostep;
class TQORBazaDanych;

// What every goods group change shares: the marked goods, the head-office lock analysis that leaves out the
// goods whose attribute head office imposes, the confirmation question, the run that reads the current values
// and writes the goods that differ in batches of 100 (each in its own transaction with its change rows, the
// member's statements and, at a chain's head office, the shops' stamps), and the report. A member supplies
// the pieces below; its dialog only moves the new value in and delegates.
class TQORGrupowaZmianaTowarow
{
public:
    TQORGrupowaZmianaTowarow(const TMacSetOfIntegers& zaznaczone, TDmQORWDWykazy* wykazy,
                             const QString& tytul);
    virtual ~TQORGrupowaZmianaTowarow();
    TQORGrupowaZmianaTowarow(const TQORGrupowaZmianaTowarow&) = delete;
    TQORGrupowaZmianaTowarow& operator=(const TQORGrupowaZmianaTowarow&) = delete;

    TDmQORWDWykazy* const Wykazy;
    // As the goods list passed them; never changed.
    const TMacSetOfIntegers& Zaznaczone;
    // The marked goods less the locked ones: the only goods the run may write.
    TMacSetOfIntegers DoZmiany;
    int IleZablokowanych = 0;
    int IleZmienionych = 0;
    int IlePominietych = 0;
    QString Tytul;
    // Goods per batch of the run.
    int WielkoscPartii = 100;

    // The entry: nothing marked warns and gives false; the lock analysis behind the progress window, the lock
    // warning, the all-locked message and the silent stop; then `pokaz` shows the dialog and tells whether
    // the operator confirmed; a confirmed change is run and reported. True when confirmed, whatever the run's
    // outcome.
    virtual bool PokazIWykonaj(const std::function<bool()>& pokaz);

    // The two steps of the entry, each run behind the progress window.
    virtual void AnalizujBlokady(TPostep& postep);
    virtual void WykonajZmiane(TPostep& postep);

    // The confirmation question for the goods to change, and its caption: the title unless a member says.
    virtual QString PodajPytanie() const;
    virtual QString PodajTytulPytania() const { return Tytul; }
    // The report after the run: its first line, then the member's result lines.
    virtual QString PodajRaport(bool zakonczona) const;

    // The member's pieces; a member whose steps depart from the frame's overrides those steps instead.
    struct TTekstyBlokady {
        QString Linia;               // first line of the lock warning
        QString Tytul;               // its caption
        QString Wszystkie;           // every marked goods item is locked
        QString TytulWszystkie = {}; // its caption; the title when empty
        // The warning's two lines after the first.
        QString Linia2 = QStringLiteral("Dla takich towarów zmiana w sklepie jest zablokowana.");
        QString Linia3 =
            QStringLiteral("Zmiana powinna zostać przeprowadzona w centrali i przereplikowana na sklepy.");
    };
    // The replicated goods field group the lock analysis tests.
    virtual int PodajGrupeBlokady() const { return -1; }
    virtual TTekstyBlokady PodajTekstyBlokady() const { return {}; }
    // The question up to "dla ".
    virtual QString PodajFrazePytania() const { return {}; }
    // What follows the count of goods in the question.
    virtual QString PodajKoniecPytania() const { return {}; }
    // Captions of the message that nothing was marked and of the report; the title unless a member says.
    virtual QString PodajTytulPustego() const { return Tytul; }
    virtual QString PodajTekstPustego() const;
    virtual QString PodajTytulRaportu() const { return Tytul; }
    // The first progress line of the lock analysis and of the run: the title unless a member says.
    virtual QString PodajTytulAnalizy() const { return Tytul; }
    virtual QString PodajTytulZmiany() const { return Tytul; }
    // The second progress line of the lock analysis.
    virtual QString PodajTekstAnalizyBlokad() const;
    // The report's first line, whether the run finished or was stopped.
    virtual QString PodajPoczatekRaportu(bool zakonczona) const;
    // The second progress line while reading and while writing.
    virtual QString PodajTekstOdczytu() const { return {}; }
    virtual QString PodajTekstZapisu() const { return {}; }
    // The query of current values from Towar T, up to its restriction (ending with a line break, no where
    // clause): T.TowId first.
    virtual QString PodajZapytanie() const { return {}; }
    // Whether a row of that query already has the new value.
    virtual bool CzyMaWartosc(const QVariantList&) const { return false; }
    // The member's statements for one batch, after the change rows 204.
    virtual void ZapiszPartie(TQORBazaDanych&, const QString&) {}
    // Whether the shops' stamps are set: at a chain's head office.
    virtual bool CzyOznaczycSklepy() const;
    virtual QString PodajWynik() const { return {}; }

protected:
    TQORBazaDanych& Baza() const;
    // The member's text of that id in its translation section, the Polish text while none is loaded.
    QString Tekst(const char* sekcja, const char* id, const QString& polski) const;
    // Texts joined in the server's form, as the connection's kind of server asks for.
    QString PolaczTeksty(const QStringList& czesci) const;
};
