#pragma once

#include "lists/QOR_FastInfo_Dokumenty1Sklepu.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include "platform/korvel/MacIntegerIndex.h"
#include <memory>
#include <vector>

// A handful of columns (numbers 0 to 25) of many documents fetched by id, 255 ids a statement: own documents
// and shop replicas, each kept until Wyczysc, so an id loaded once is not fetched again.
class TQOR_FastInfo_Dokumenty
{
public:
    TQOR_FastInfo_Dokumenty();
    ~TQOR_FastInfo_Dokumenty();

    void Wyczysc();
    bool WczytajDokument(TDmQORWDWykazy* wykazy, int dokId);
    int WczytajDokumenty(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& idy);
    int WczytajDokumentySklepu(TDmQORWDWykazy* wykazy, int nrSklepu, const TMacSetOfIntegers& idy);
    int WczytajPary(TDmQORWDWykazy* wykazy, const TMacSetOfCoords& pary);

    const TQORFastInfo_DaneDok* Podaj(int nrSklepu, int id) const;
    const TQORFastInfo_DaneDok* PodajWlasny(int dokId) const { return Podaj(-1, dokId); }
    const TQORFastInfo_DaneDok* PodajReplike(int nrSklepu, int sklepDokId) const
    {
        return nrSklepu < 0 ? nullptr : Podaj(nrSklepu, sklepDokId);
    }
    int PodajLiczbeRekordow() const;
    const TQORFastInfo_DaneDok* PodajRekord(int n) const;
    void PodajIdentyfikatory(TMacSetOfIntegers& idy) const;
    void PodajPary(TMacSetOfCoords& pary) const;

    // The columns the statements fetch; 0 to 3 after construction.
    TMacSetOfIntegers Kolumny;
    // Statements run so far (each at most 255 ids).
    int LiczbaZapytan = 0;

private:
    friend class TQOR_FastInfo_Dokumenty1Sklepu;
    TQOR_FastInfo_Dokumenty1Sklepu& Sklep(int nrSklepu);
    // What the statements of one load ask of the database: read once a load, not once a batch.
    void UstalRodzajBazy(TDmQORWDWykazy* wykazy);

    bool FBazaSklepu = false;
    bool FCentrala = false;
    bool FOpcjaPodatnikaVat = false;

    std::vector<std::unique_ptr<TQOR_FastInfo_Dokumenty1Sklepu>> FSklepy;
    TMacIntegerIndex FIndeksSklepow;
};
