#pragma once

#include "platform/qordb/QORExceptionBase.h"

#include <memory>

// The one exception of the data layer. The code alone decides its kind,
// caption, message and description; the extra text carries the detail that
// the catalogue writes into them (an index, an id, a name, a driver's line).
class EQORWDError : public EQORExceptionBase
{
public:
    // The inner exception is read only here: what the error keeps of it is
    // its text, so a raiser may free it right after the construction.
    explicit EQORWDError(int code, const std::exception* inner = nullptr, QString tekstDodatkowy = {});

    // 0 error, 1 refusal or input error, 2 a driver's information.
    int PodajRodzaj() const override;
    QString PodajTytul() const override;
    QString PodajModul() const override;
    // Message and description from the catalogue; a code without a row keeps
    // what the raiser gave (message text of the base, no description).
    QString MacMessage() const override;
    QString MacDescription() const override;

    // Same code, no inner exception, empty extra text; owned by the caller.
    std::unique_ptr<EQORWDError> Klonuj() const;
    // Takes the source's extra text too when the source is one of ours.
    void Assign(const EMException& source) override;

    // Writes the catalogue's texts for the code; for a code without a row
    // both outputs keep exactly what the caller passed in.
    void PodajKomunikatIOpis(QString& komunikat, QString& opis) const;

    const QString& PodajTekstDodatkowy() const { return TekstDodatkowy; }

    // The kind and caption of any code, for those that show a code without an
    // error object at hand.
    static int RodzajKodu(int code);
    static QString TytulKodu(int code);

    // Section of the translation module that holds every text of the class.
    static constexpr const char* SekcjaTekstow = "QorWyDok_UQorWDEr";

private:
    QString TekstDodatkowy;
};
