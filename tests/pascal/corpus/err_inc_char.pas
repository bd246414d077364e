{ inc of a character past #255: range error 201 on the line of the inc. }
program err_inc_char;
var c: char;
    i: integer;
begin
  c := #252;
  for i := 1 to 5 do
  begin
    write(ord(c), ' ');
    inc(c)
  end;
  writeln('never')
end.
