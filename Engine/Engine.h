#pragma once

// Everything that a game uses of the engine.

