#pragma once

#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>
#include <memory>
#include <optional>

class TMConfig;
class TQORBazaDanych;
class TQORUprawnienia;

// The users' clipboard, in memory only and one per configuration module: a permission set copied from a user
// and pasted onto users, the users of a role, an edited user or an edited role; and a user's "Narzędzia" tab,
// shop panel and toolbar icons, each pasted only onto a user of the same kind. Every operation needs right 0
// of the logged-in user; interactive operations ask, confirm and raise, quiet ones answer false. No paste
// changes codes 72, 73, 57, 265 and 150, nor takes codes 0 and 60 from the logged-in user.
class TQORSchowek
{
public:
    explicit TQORSchowek(TQORBazaDanych* baza);
    ~TQORSchowek();
    TQORSchowek(const TQORSchowek&) = delete;
    TQORSchowek& operator=(const TQORSchowek&) = delete;

    // --- permissions
    bool CzyZawieraUprawnienia() const { return FIdUz >= 0; }
    // `uzytkownikSklepu` tells the source's kind when known: only then do its stored codes outside 0 to 306
    // go with a paste onto a user of that kind.
    bool KopiujUprawnienia(const TQORUprawnienia& uprawnienia, int idUz, bool interaktywnie,
                           const QString& nazwaUz, std::optional<bool> uzytkownikSklepu = std::nullopt);
    bool KopiujUprawnieniaUzytkownika(int idUz, const QString& nazwaUz, bool interaktywnie,
                                      bool uzytkownikSklepu);
    bool WklejUprawnienia(int idUz, bool interaktywnie, bool uzytkownikSklepu);
    bool WklejUprawnieniaUzytkownikomRoli(int rolaId, bool interaktywnie, bool uzytkownicySklepu);
    // A shop user's id may equal the logged-in user's: only a back-office user is the logged-in one.
    bool UstawUprawnienia(TQORUprawnienia& uprawnienia, int idUz, bool interaktywnie,
                          bool uzytkownikSklepu = false);
    bool WklejUprawnieniaRoli(TQORUprawnienia& uprawnienia, int rolaId, bool interaktywnie);

    // --- settings
    bool CzyZawieraUstawieniaNarzedzi() const { return FIdUzNarzedzia >= 0; }
    bool CzyZawieraUstawieniaPanelu() const { return FIdUzPanelu >= 0; }
    bool CzyZawieraUstawieniaPaska() const { return FIdUzPaska >= 0; }
    TMConfig& PodajKonfiguracjeNarzedzi();
    TMConfig& PodajKonfiguracjePaska();
    bool KopiujUstawieniaNarzedzi(int idUz, const QString& nazwaUz, bool interaktywnie,
                                  bool uzytkownikSklepu);
    bool WklejUstawieniaNarzedzi(int idUz, bool interaktywnie, bool uzytkownikSklepu);
    bool KopiujUstawieniaPanelu(int idUz, const QString& nazwaUz, bool interaktywnie, bool uzytkownikSklepu);
    bool WklejUstawieniaPanelu(int idUz, bool interaktywnie, bool uzytkownikSklepu);
    bool KopiujUstawieniaPaska(int idUz, const QString& nazwaUz, bool interaktywnie, bool uzytkownikSklepu);
    bool WklejUstawieniaPaska(int idUz, bool interaktywnie, bool uzytkownikSklepu);

    // The kinds of the held settings, which the windows compare with their target's.
    bool FCzyUzNSNarzedzia = false;
    bool FCzyUzNSPanelu = false;
    bool FCzyUzNSPaska = false;

private:
    // The texts of one settings part's paste.
    struct TTekstyCzesci {
        QString Pusty, DlaSklepu, DlaZwyklego, Pytanie, Zrodlo, TytulPytania, KoniecPytania;
    };
    // The steps every settings paste takes before it writes: right 0, something held, the kinds alike, a
    // saved target, the operator's yes.
    bool PrzygotujWklejenie(int idUz, bool interaktywnie, bool uzytkownikSklepu, int idTrzymany,
                            const QString& nazwaTrzymana, bool trzymanySklepu,
                            const TTekstyCzesci& teksty) const;
    bool SprawdzPrawo(bool interaktywnie) const;
    // The paste question's end: the source and its id; untranslated for the role window.
    QString LiniaZrodla(bool tlumacz = true) const;
    bool Pytaj(bool interaktywnie, const QString& pytanie, const QString& tytul) const;
    bool UstawWZbiorze(TQORUprawnienia& uprawnienia, bool chronione, bool interaktywnie, const QString& pusty,
                       const QString& pytanie, bool tlumacz);
    // The source's stored codes outside 0 to 306 that the target lacks.
    void DolaczSpozaZakresu(bool uzytkownikSklepu, int idUz) const;
    int ZasobNarzedzi(bool uzytkownikSklepu) const;
    int ZasobPaska(bool uzytkownikSklepu) const;
    bool SprawdzRodzaj(bool interaktywnie, bool trzymany, bool docelowy, const QString& czego,
                       const QString& czegoDlaZwyklego) const;
    void OznaczZmienionego(int idUz, bool uzytkownikSklepu) const;

    TQORBazaDanych* FBazaDanych;
    TMacSetOfIntegers FUprawnienia;
    TMacSetOfIntegers FWykluczone;
    QString FNazwaUz;
    int FIdUz = -1;
    std::optional<bool> FCzyUzNSUprawnien;
    int FIdUzNarzedzia = -1;
    QString FNazwaUzNarzedzia;
    std::unique_ptr<TMConfig> FKonfigNarzedzia;
    int FIdUzPanelu = -1;
    QString FNazwaUzPanelu;
    int FIdUzPaska = -1;
    QString FNazwaUzPaska;
    std::unique_ptr<TMConfig> FKonfigPaska;
};
