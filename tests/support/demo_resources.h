#pragma once

namespace test {

// Adds the demo's skins, texts and pictures, as the demo does when its world starts, for a test
// that shows what the demo's models would say without starting one. Its area NEEDS demo_resources.
void UseDemoResources();

}  // namespace test
