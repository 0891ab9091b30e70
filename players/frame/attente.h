#pragma once

// The players' waits, counted in ticks of a 30 ms timer, with the window live.
// While one runs, an abandon is not answered.
namespace Attente {

void wait(int ticks);
bool isWaiting();

} // namespace Attente
