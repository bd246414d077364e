{ refused: 3:1 -- units are not part of the course's language. }
program refused_uses_crt;
uses crt;
begin
  clrscr;
  writeln('hi');
end.
