begin
  if eoln then writeln('at a line end') else writeln('a character waiting');
end.
