#pragma once

#include <functional>

// Whether the chosen account may become the parent of the account: not the account itself, nor one whose
// chain of parents leads back to it, since such a chain would never end. A refusal warns the operator
// ("Konto nie może być swoim własnym kontem-matką."). `podajMatke` gives an account's parent id, -1 for none.
bool SprawdzKontoMatkeLoj(int kontoId, int wybrane, const std::function<int(int kontoId)>& podajMatke);
