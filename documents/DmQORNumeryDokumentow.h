#pragma once

#include "framework/DmQORWDBase.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <memory>

class TKMQuery;
class TMField;

// What a number was built from and how the user's text and the document id take part in it.
struct TWynikNumeru {
    // The user's text takes part: no numbering type, a blank format, or a format with \B or \Z.
    bool CzyTekstUzytkownika = true;
    // Characters of the number before the place of the document id; -1 for none.
    int PozycjaP = -1;
    // Minimal digit count of that place; 0 when none was given.
    int SzerokoscP = 0;
};

// The numbers of trade documents: a counter and a format per numbering type (NumDok) and, where the database
// keeps them, a counter per warehouse (NumMag). A proposal reads the counters; a reservation, made inside the
// save's transaction, advances them. One per configuration module.
class TDmQORNumeryDokumentow : public TDmQORWDBase
{
public:
    // Numbering types from this code on belong to others (1001: lot numbers); the counter operations leave
    // them.
    static constexpr int PierwszyObcyTyp = 1000;

    TDmQORNumeryDokumentow(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORNumeryDokumentow() override;

    // The number of a document; `wynik` keeps the caller's value when the type is not numbered and `tekst` is
    // blank.
    void PodajNumerDokumentu(QString& wynik, const QString& tekst, int magId, int kasaId, TDateTime data,
                             int typDok, int opcja1, int opcja2, int opcja3, int opcja5, int formaPlat,
                             int kbId, bool rezerwuj, TWynikNumeru& opis);
    void PodajNumerTypu(int typNumeru, QString& wynik, const QString& tekst, int magId, int kasaId,
                        TDateTime data, int kbId, bool rezerwuj, TWynikNumeru& opis);
    // Expands a format: \N global counter, \L warehouse counter, \S shop, \P place of the id, \k register,
    // \R \r \M \D date, \X account suffix, \B user's text, \Z user's text in place of all, \\ a backslash.
    QString ZbudujNumer(const QString& format, const QString& tekst, int numerN, int numerL, int numerKasy,
                        const QString& sufiks, TDateTime data, TWynikNumeru& opis);

    bool CzyNumeracjaWMagazynach();
    bool CzyIstniejeLicznik(int typNumeru, int magId);
    void DodajLicznik(int typNumeru);
    void DodajLicznikiMagazynow(int typNumeru);
    void UstawLicznik(int typNumeru, int wartosc, int magId);

    void DodajTypNumeru(int typNumeru);
    void DSNumeryFieldsTypNumeruGetText(TMField& pole, QString& tekst);

    // The numbering types with their default settings.
    const std::unique_ptr<TKMQuery> DSNumery;

private:
    int CzytajLicznik(const QString& sql, int typNumeru, int magId, bool zablokuj, QString* format,
                      bool* jest);
    int PodajNumerKasy(int kasaId);
    QString PodajSufiksKonta(int kbId);

    bool FNumMagSprawdzony = false;
    bool FNumMagJest = false;
};

// Puts the number (question marks for a negative one) at the place, zero-padded to the width.
QString WstawNumerSystemowy(const QString& tekst, int numer, int pozycja, int szerokosc);
