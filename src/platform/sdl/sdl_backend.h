// The SDL backend: a real window, the renderer that draws a DrawList, the mixer and fonts.
#pragma once
