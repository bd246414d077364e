{ No input at all: every read gives 0. }
program read_no_input;
var n, i: integer;
begin
  readln(n);
  writeln('n = ', n);
  for i := 1 to 3 do
  begin
    read(n);
    write(n, ' ')
  end;
  writeln;
end.
