#pragma once

// Measures and fetches the library media of courses and tests for the runners.
void installCourseMedia();
