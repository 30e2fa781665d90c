#pragma once

#include <QString>

// How a tax number looks after spaces and dashes are taken out.
struct TRozpoznanieNIP {
    bool Pusty = false;
    bool ZaKrotki = false;
    QString Prefiks;
    // Neither of the first two characters is a digit.
    bool PrefiksBezCyfr = false;
};

// Whether the number has the Polish form: ten characters without a letter prefix, or "PL" and ten more.
bool RozpoznajNIP(const QString& nip, TRozpoznanieNIP& rozpoznanie);

// A Polish NIP by its check digit; a number with a two-letter prefix by the EU TIN check service and, when
// that does not confirm it, by VIES. rozstrzygniety is false when a service could not answer.
bool SprawdzPoprawnoscNIP(const QString& nip, bool& rozstrzygniety);

QString ZostawZnaki(const QString& tekst, const QString& znaki);
QString UsunZnaki(const QString& tekst, const QString& znaki);
