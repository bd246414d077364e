{ All three kinds of comments, statements spread over lines, several on one line,
  and empty statements. }
program comments_layout; // a line comment
var x, y: integer; (* an old-style comment *)
begin
  { a comment
    over two lines }
  x := 1; y := 2; writeln(x + y);
  x :=
    x
    + 10;
  ;;
  begin end;
  if x > 5 then ; 
  writeln(x, (* inside *) y);
  while y > 0 do y := y - 1; writeln(y);
  begin
    writeln('last');
  end;
end.
