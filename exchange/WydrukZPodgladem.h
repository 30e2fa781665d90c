#pragma once

#include <QString>
#include <functional>

class TDmQORWDWykazy;
class TMPrintDocument;
class TPostep;

// A band of a print-out: one field "Tekst" in one column, as wide as the page once fitted.
struct TPasmoWydruku {
    QString Tekst;
    int SzerokoscDomyslna = 0;
    int Szerokosc = 0;
    void DopasujDo(int szerokoscStrony)
    {
        Szerokosc = SzerokoscDomyslna;
        if (szerokoscStrony > 0)
            Szerokosc = szerokoscStrony;
    }
};

// The print document as a band callback fills it; the print module lays the records out, breaking long
// texts inside their field.
class TDokumentWydruku
{
public:
    virtual ~TDokumentWydruku() = default;
    // Set when the print module fits the bands to the page itself.
    virtual bool CzyPasmaDopasowane() const = 0;
    virtual int PodajSzerokosc() const = 0;
    // The band's current values as one record.
    virtual void DodajRekord(const TPasmoWydruku& pasmo) = 0;
    // The print framework's document behind it, for a print-out that lays out bands of its own; none where
    // the print module gives no such document.
    virtual TMPrintDocument* DokumentRamowy() { return nullptr; }
};

// A print-out with preview as the print module takes it.
struct TZlecenieWydruku {
    int Rodzaj = 0;
    QString Tytul;
    int Kopie = 1;
    // The name under which the print module keeps the print-out's settings.
    QString Nazwa;
    // Called by the print module for every pass over the print-out.
    std::function<void(TDokumentWydruku&, TPostep*)> Pasma;
};

// The print module registers how it prints with preview; without one a print-out raises a message.
void UstawWydrukZPodgladem(std::function<void(TDmQORWDWykazy&, const TZlecenieWydruku&)> drukuj);
void DrukujZPodgladem(TDmQORWDWykazy& wykazy, const TZlecenieWydruku& zlecenie);
