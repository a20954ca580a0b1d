#include <iostream>

#include "platform/audio.h"
#include "world/game.h"

int main() {
    qv::NullAudio audio;
    qv::Game game({}, audio);
    for (int i = 0; i < 10; ++i) game.step();
    std::cout << game.steps() << "\n";
}
