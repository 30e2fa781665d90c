#pragma once

#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>
#include <memory>
#include <vector>

class TDmQORWDWykazy;
class TQORSkladnik;

// The components of one gastronomy set template with their goods and the set's two sale options, loaded
// and written back as a whole.
class TQORListaSkladnikowWzorcaGastro
{
public:
    explicit TQORListaSkladnikowWzorcaGastro(TDmQORWDWykazy* wykazy);
    ~TQORListaSkladnikowWzorcaGastro();

    std::vector<std::unique_ptr<TQORSkladnik>>& PodajSkladniki() { return FSkladniki; }
    int PodajLiczbeSkladnikow() const { return int(FSkladniki.size()); }
    TQORSkladnik* PodajSkladnik(int i) const;
    TQORSkladnik* DodajSkladnik();
    void ZamienSkladniki(int a, int b);
    bool UsunSkladnik(int i);

    // The options are left as they were when the set has no options row.
    void WczytajDlaTowaru(int towIdWzorca);
    bool CzySaZmiany() const;
    // A failed save keeps every mark, so the next one writes it all again.
    void Zapisz();
    QString PodajNazweWzorca() const;
    TDmQORWDWykazy* PodajWykazy() const { return FWykazy; }

    int TowIdWzorca = -1;
    bool JakoReceptura = false;
    bool StalaCena = false;

private:
    void Wczytaj();

    TDmQORWDWykazy* FWykazy;
    std::vector<std::unique_ptr<TQORSkladnik>> FSkladniki;
    TMacSetOfIntegers FUsuniete;
    bool FZapisaneJakoReceptura = false;
    bool FZapisanaStalaCena = false;
};

// Whether a goods item chosen in the set's components has no CKU.
bool CzyTowarSkladnikaBezCKU(TDmQORWDWykazy* wykazy, int towIdWzorca);
