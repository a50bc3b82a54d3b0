// A fixed alignment spares each icon of the station from measuring its surroundings.
export const alignement = { verticalAlign: '-3px' } as const;
