#pragma once

// A moment of a weekly cycle as a minute of the week: (weekday - 1) x 1440 + hour x 60 + minute, weekday 1
// for Monday to 7 for Sunday. Both directions clamp instead of failing.
void RozbijCzasCyklu(int wartosc, int& dzienTygodnia, int& godzina, int& minuta);
int ZlozCzasCyklu(int dzienTygodnia, int godzina, int minuta);
