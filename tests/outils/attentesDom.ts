import { configure } from '@testing-library/react';

// The suite shares its machine with builds and real windows: a screen that
// waits on a dictionary or a bridge reply may take seconds to draw under load.
// `findBy…` and `waitFor` then wait as long as a slow machine needs; a test
// that truly fails still ends at the test's own timeout.
configure({ asyncUtilTimeout: 15000 });
