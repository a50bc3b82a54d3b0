import { performance as performanceNode } from 'node:perf_hooks';
import { configure } from '@testing-library/react';

// The suite shares its machine with builds and real windows: a screen that
// waits on a dictionary or a bridge reply may take seconds to draw under load.
// `findBy…` and `waitFor` then wait as long as a slow machine needs; a test
// that truly fails still ends at the test's own timeout.
configure({ asyncUtilTimeout: 15000 });

// jsdom's page keeps no performance timeline (no marks, no entries), which a
// browser's page has and the intro writes to: Node's own timeline stands in.
if (typeof globalThis.performance?.mark !== 'function') {
  Object.defineProperty(globalThis, 'performance', {
    configurable: true,
    writable: true,
    value: performanceNode,
  });
}
