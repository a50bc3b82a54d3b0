import { useEffect, useRef } from 'react';

export interface MessageImportProps {
  message: string | null | undefined;
  /** Called once the message has been shown for `duree` ms. */
  onFin: () => void;
  duree?: number;
}

/** The banner of the last action's message; it goes away by itself. */
export function MessageImport({ message, onFin, duree = 7000 }: MessageImportProps) {
  const fin = useRef(onFin);
  fin.current = onFin;
  useEffect(() => {
    if (!message) return;
    const minuteur = setTimeout(() => fin.current(), duree);
    return () => clearTimeout(minuteur);
  }, [message, duree]);
  if (!message) return null;
  return (
    <div className="ac-import-msg" role="status">
      {message}
    </div>
  );
}
